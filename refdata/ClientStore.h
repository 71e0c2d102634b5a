#pragma once

#include "Clients.h"

#include <QList>
#include <QString>
#include <QStringList>

class DatabaseConnection;
enum class Insertion;
enum class RowChange;

// How the customer window looks customers up.
enum class ClientSearch { ByName, ByPhone };

// The customers whose name (KHXM) or telephone (KHDH) contains the text,
// in the database's order, each as its ID, KHXM, KHDH and KHDZ. An empty
// text finds every customer.
bool SearchClients(DatabaseConnection &conn, ClientSearch search, const QString &text, QList<QStringList> *rows);

// Adds the customer unless a customer with that telephone is stored
// already (Duplicate).
Insertion AddClient(DatabaseConnection &conn, const ClientEntry &client);

// Gives the customer with that ID the name, telephone and address; another
// customer may have the same telephone.
RowChange ChangeClient(DatabaseConnection &conn, int id, const ClientEntry &client);
RowChange DeleteClient(DatabaseConnection &conn, int id);
