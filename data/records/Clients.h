#pragma once

#include <QString>
#include <QStringList>

class DatabaseConnection;

// A customer as TX_Client keeps it.
struct ClientEntry {
    QString name;    // ClientField::Name
    QString phone;   // ClientField::Phone
    QString address; // ClientField::Address
};

// Keeps TX_Client up to date with the customers of an added waybill: a
// receiver or sender whose name and telephone are not recorded together yet
// is added (the sender without an address). A customer with an empty name
// and an empty telephone is skipped.
void RecordClients(DatabaseConnection &conn, const ClientEntry &receiver, const ClientEntry &sender);

// The names of the customers whose name contains text (like '%text%'),
// Latin letters matched without regard to case on every store.
bool ClientNamesContaining(DatabaseConnection &conn, const QString &text, QStringList *names);

// The telephones recorded for a name (like 'name', so wildcards keep their
// meaning), Latin letters matched without regard to case.
bool ClientPhonesOf(DatabaseConnection &conn, const QString &name, QStringList *phones);
