#pragma once

#include <QIcon>

// The program's icon, which task bars, docks and window switchers show, in the four sizes built
// into the program.
QIcon ProgramIcon();
