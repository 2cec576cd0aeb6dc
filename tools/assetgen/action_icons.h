// Draws the 27 action icons of 16 x 16 side by side in one strip.
#pragma once

#include <QFont>
#include <QImage>

QImage DrawActionIcons(int scale, const QFont& font);
