#pragma once

#include <QString>

class AdoConn;

struct ClientEntry {
    QString name;
    QString phone;
    QString address;
};

// Keeps TX_Client up to date with the customers of an added waybill: a
// receiver or sender whose name and telephone are not recorded together yet
// is added (the sender without an address). A customer with an empty name
// and an empty telephone is skipped.
void RecordClients(AdoConn &conn, const ClientEntry &receiver, const ClientEntry &sender);
