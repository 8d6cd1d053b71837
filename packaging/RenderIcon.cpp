// Build tool: renders the program's own icon at one of the sizes a desktop icon theme expects.
// Usage: RenderIcon <source picture> <size in pixels> <output PNG>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

// The source is pixel art; smoothing it on the way up would blur every edge. So it is first enlarged by a
// whole factor without smoothing, to at least the target size, and only then reduced smoothly.
QImage Render(const QImage& source, int nSize)
{
    const int nSourceSize = qMax(source.width(), source.height());
    const int nFactor = qMax(1, (nSize + nSourceSize - 1) / nSourceSize);
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    if (nFactor > 1) {
        image = image.scaled(image.width() * nFactor, image.height() * nFactor, Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
    }
    if (image.width() != nSize || image.height() != nSize) {
        image = image.scaled(nSize, nSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <source picture> <size> <output PNG>\n", argv[0]);
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    const int nSize = QString::fromLatin1(argv[2]).toInt();
    if (source.isNull() || nSize < 1) {
        std::fprintf(stderr, "%s: cannot read %s or bad size %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    if (!Render(source, nSize).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
