// Renders an SVG picture to a JPEG at its own size, so the repository keeps
// the drawing and the build makes the bitmap that a page asks for:
//   halvex-render <in.svg> <out.jpg>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: halvex-render <in.svg> <out.jpg>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer picture(QString::fromLocal8Bit(argv[1]));
    if (!picture.isValid()) {
        std::fprintf(stderr, "halvex-render: %s is not a picture\n", argv[1]);
        return 1;
    }
    QImage image(picture.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "JPG", 88)) {
        std::fprintf(stderr, "halvex-render: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
