#pragma once

#include "Clients.h"
#include "ResultTable.h"

#include <QList>
#include <QString>
#include <QStringList>

class DatabaseConnection;
enum class Insertion;
enum class RowChange;

// How the customer window looks customers up.
enum class ClientSearch { ByName, ByPhone };

// The customer list's columns: ID, name, telephone and address.
const ColumnTable &ClientColumns();

// The customers whose name or telephone contains the text,
// in the database's order, in ClientColumns, each with its ID. An empty
// text finds every customer.
bool SearchClients(DatabaseConnection &conn, ClientSearch search, const QString &text, ResultTable *rows);

// Adds the customer unless a customer with that telephone is stored
// already (Duplicate).
Insertion AddClient(DatabaseConnection &conn, const ClientEntry &client);

// Gives the customer with that ID the name, telephone and address; another
// customer may have the same telephone.
RowChange ChangeClient(DatabaseConnection &conn, int id, const ClientEntry &client);
RowChange DeleteClient(DatabaseConnection &conn, int id);
