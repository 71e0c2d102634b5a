#pragma once

#include <QString>

// Where Tovix works. Started in a folder that holds Config.dat, it works
// there; otherwise (as from the desktop menu) in the folder TOVIX_DEPOT
// names, or ~/Tovix, which is made a new depot first when it holds none.
struct DepotFolder {
    QString path;
    bool isNew = false; // no Config.dat there yet: it has to be made
};

DepotFolder ChooseDepotFolder(const QString &currentDir, const QString &depotVariable, const QString &homeDir);

// Chooses the folder for this process, makes a new depot there when needed
// (telling the user where it is and how to log in) and makes it the current
// folder. False, with the user told why, when the depot cannot be made.
bool EnterDepotFolder();
