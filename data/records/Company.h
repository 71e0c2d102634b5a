#pragma once

#include <QString>

class DatabaseConnection;
enum class Presence;

// The depot's own company as TX_Corp keeps it.
struct CompanyEntry {
    QString name;    // CompanyField::Name
    QString phone;   // CompanyField::Phone
    QString address; // CompanyField::Address
};

// The company's name (of the first TX_Corp row); empty when there is none.
QString CompanyName(DatabaseConnection &conn);

// The first TX_Corp row ("SELECT * FROM TX_Corp"); Missing when the table is empty.
Presence LoadCompany(DatabaseConnection &conn, CompanyEntry *company);

// Gives every TX_Corp row the three texts; an empty table gets the row, so
// that what was typed is kept.
bool SaveCompany(DatabaseConnection &conn, const CompanyEntry &company);
