// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/ResourceIconEngine.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QThread>
#include <QTimer>

namespace ui {

namespace {

// Pictures decoded lately, kept for a few seconds after their last use: a batch opens a window per conversion
// and the desktop asks for every size of each one's icon, but an idle program holds none of them.
class RecentPictures : public QObject
{
public:
    // Null off the window thread and without an application, where nothing is kept.
    static RecentPictures* Instance()
    {
        // QPointer turns null when the application, its parent, deletes the cache, so a later call
        // builds a new one instead of using a dangling pointer.
        static QPointer<RecentPictures> instance;
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr || QThread::currentThread() != application->thread()) {
            return nullptr;
        }
        if (instance == nullptr) {
            instance = new RecentPictures(application);
        }
        return instance;
    }

    // A null image when the key is not cached.
    QImage Find(const QString& key) const { return m_images.value(key); }

    void Keep(const QString& key, const QImage& image)
    {
        m_images.insert(key, image);
        // Every Keep or Touch restarts the single timer, so all pictures are dropped together five
        // seconds after the most recent use of any of them.
        m_expiry.start();
    }

    void Touch() { m_expiry.start(); }

private:
    static constexpr int kKeepMs = 5000;

    explicit RecentPictures(QObject* parent) : QObject(parent)
    {
        m_expiry.setSingleShot(true);
        m_expiry.setInterval(kKeepMs);
        connect(&m_expiry, &QTimer::timeout, this, [this] { m_images.clear(); });
    }

    QHash<QString, QImage> m_images;
    QTimer m_expiry;
};

// The picture at the target size, decoded from its file or taken from the recent ones.
QImage DecodePicture(const QString& path, const QSize& pictureSize, const QSize& target)
{
    RecentPictures* recent = RecentPictures::Instance();
    // The key carries the target size, so each size decoded from one file is cached on its own.
    const QString key = path + u'@' + QString::number(target.width()) + u'x' + QString::number(target.height());
    if (recent != nullptr) {
        if (QImage found = recent->Find(key); !found.isNull()) {
            recent->Touch();
            return found;
        }
    }
    // The format named by the file, so that no image plugin is loaded to guess it.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    if (target != pictureSize) {
        // Scaling is left to the reader, which decodes straight to the target size.
        reader.setScaledSize(target);
    }
    QImage image = reader.read();
    // Failed decodes are not cached, so they are tried again next time.
    if (recent != nullptr && !image.isNull()) {
        recent->Keep(key, image);
    }
    return image;
}

} // namespace

ResourceIconEngine::ResourceIconEngine(std::vector<Picture> pictures) : m_pictures(std::move(pictures)) {}

const ResourceIconEngine::Picture* ResourceIconEngine::PictureFor(const QSize& size) const
{
    // With pictures 16, 32 and 48, a request of 24 picks 32 (the smallest that fits), and a
    // request of 64 picks 48 (the largest, as none fits).
    const Picture* best = nullptr;
    for (const Picture& picture : m_pictures) {
        const bool fits = picture.size.width() >= size.width() && picture.size.height() >= size.height();
        if (best == nullptr) {
            best = &picture;
            continue;
        }
        const bool bestFits = best->size.width() >= size.width() && best->size.height() >= size.height();
        const qint64 area = qint64(picture.size.width()) * picture.size.height();
        const qint64 bestArea = qint64(best->size.width()) * best->size.height();
        // A fitting picture replaces a non-fitting best or a larger fitting one; among non-fitting
        // ones, the larger area wins.
        if ((fits && (!bestFits || area < bestArea)) || (!fits && !bestFits && area > bestArea)) {
            best = &picture;
        }
    }
    return best;
}

QSize ResourceIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const Picture* picture = PictureFor(size);
    if (picture == nullptr) {
        return QSize();
    }
    // Never larger than asked for, and never enlarged.
    const QSize actual = picture->size;
    // Shrunk to fit inside the request, keeping proportions: a 32 picture asked for 24 gives
    // 24×24, and a 48 picture asked for 64 stays 48×48.
    return actual.width() > size.width() || actual.height() > size.height() ? actual.scaled(size, Qt::KeepAspectRatio)
                                                                            : actual;
}

QPixmap ResourceIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const Picture* picture = PictureFor(size);
    // An empty size yields a null pixmap before any file is read.
    if (picture == nullptr || size.isEmpty()) {
        return QPixmap();
    }
    // The picture is decoded at its actual size, so the pixmap may be smaller than asked for, but
    // never larger.
    QPixmap result = QPixmap::fromImage(DecodePicture(picture->path, picture->size, actualSize(size, mode, state)));
    // Looks other than Normal are derived by the style from the normal picture; if the style gives
    // nothing, the normal one is kept.
    if (mode != QIcon::Normal && !result.isNull() && QApplication::style() != nullptr) {
        const QStyleOption option;
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, result, &option);
        if (!generated.isNull()) {
            result = generated;
        }
    }
    return result;
}

void ResourceIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    // The request is in device pixels: a 16×16 rect on a ratio-2 device asks for 32×32.
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    if (picture.isNull()) {
        return;
    }
    picture.setDevicePixelRatio(ratio);
    // Back in logical pixels, a smaller picture is centred in rect: 24×24 shown in 32×32 starts 4
    // pixels in on each side.
    const QSize shown = picture.deviceIndependentSize().toSize();
    painter->drawPixmap(
        QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2, (rect.height() - shown.height()) / 2), shown),
        picture);
}

QList<QSize> ResourceIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const Picture& picture : m_pictures) {
        // The file sizes only; mode and state do not change them.
        sizes.append(picture.size);
    }
    return sizes;
}

QIconEngine* ResourceIconEngine::clone() const
{
    // The copy takes only the file list; decoded images live in the shared cache, not in an
    // engine.
    return new ResourceIconEngine(m_pictures);
}

QString ResourceIconEngine::key() const
{
    return QStringLiteral("ResourceIconEngine");
}

bool ResourceIconEngine::isNull()
{
    return m_pictures.empty();
}

} // namespace ui
