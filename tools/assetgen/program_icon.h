// Draws the program icon, す in red with a purple outline, at any pixel size.
#pragma once

#include <QFont>
#include <QImage>

QImage DrawProgramIcon(int size, const QFont& font);
