#pragma once

class QWidget;

// Draws the black frame around a page's client area, as its template's frame control shows it.
void PaintPageFrame(QWidget* pPage);
