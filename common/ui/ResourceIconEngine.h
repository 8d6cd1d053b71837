// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIconEngine>
#include <QSize>
#include <QString>

#include <vector>

namespace ui {

// An icon made of square pictures of several sizes, each a PNG file of its own. A picture is decoded when a
// size near it is asked for and kept only for a few seconds after its last use (by all icons together): a
// window carries its icon for its whole life, but the desktop reads the pictures only when the window is
// shown, and a batch shows a new window for each conversion.
class ResourceIconEngine : public QIconEngine
{
public:
    struct Picture
    {
        QString path;
        QSize size;
    };

    explicit ResourceIconEngine(std::vector<Picture> pictures);

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    // The smallest picture at least as large as the size, else the largest; null when there is none.
    const Picture* PictureFor(const QSize& size) const;

    std::vector<Picture> m_pictures;
};

} // namespace ui
