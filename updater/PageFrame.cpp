/*
 * Draws a one-pixel black outline along the page's inner edge.
 */
#include "updater/PageFrame.h"

#include <QPainter>
#include <QWidget>

void PaintPageFrame(QWidget* pPage)
{
    QPainter painter(pPage);
    painter.setPen(Qt::black);
    painter.drawRect(pPage->rect().adjusted(0, 0, -1, -1));
}
