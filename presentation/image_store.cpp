// Loading the compiled-in pictures and serving them as images and icons.
#include "presentation/image_store.h"

#include <stdexcept>

namespace {

QImage LoadPicture(const QString& name, QImage::Format format, int scale)
{
    const QString path = ":/velumi/" + name;
    QImage image(path);
    if (image.isNull()) {
        throw std::runtime_error("cannot load the picture " + name.toStdString());
    }
    image = image.convertToFormat(format);
    image.setDevicePixelRatio(scale);
    return image;
}

QPixmap Cut(const QImage& strip, int index, int side)
{
    const int scale = int(strip.devicePixelRatio());
    QImage piece = strip.copy(index * side * scale, 0, side * scale, side * scale);
    piece.setDevicePixelRatio(scale);
    return QPixmap::fromImage(piece);
}

} // namespace

TImageForm::TImageForm(QImage tileAtlas1, QImage tileAtlas2, QImage patterns)
{
    m_normal.TileAtlas1 = tileAtlas1.convertToFormat(QImage::Format_RGB32);
    m_normal.TileAtlas2 = tileAtlas2.convertToFormat(QImage::Format_RGB32);
    m_normal.Patterns = patterns.convertToFormat(QImage::Format_RGB32);
}

std::unique_ptr<TImageForm> TImageForm::Load()
{
    std::unique_ptr<TImageForm> store(new TImageForm);
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        TPictures& set = scale == 1 ? store->m_normal : store->m_dense;
        const auto picture = [&](const char* name, QImage::Format format) {
            return LoadPicture(QString::fromUtf8(name) + suffix + ".png", format, scale);
        };
        set.TileAtlas1 = picture(TileAtlasNames[0], QImage::Format_RGB32);
        set.TileAtlas2 = picture(TileAtlasNames[1], QImage::Format_RGB32);
        set.Patterns = picture(PatternsName, QImage::Format_RGB32);
        set.ActionIcons = picture(ActionIconsName, QImage::Format_ARGB32_Premultiplied);
        for (int g = 0; g < ButtonGlyphCount; ++g) {
            set.ButtonGlyphs[std::size_t(g)] =
                picture(ButtonGlyphNames[g], QImage::Format_ARGB32_Premultiplied);
        }
        set.MainIcon = picture(MainIconName, QImage::Format_ARGB32_Premultiplied);
    }
    store->m_hasDense = true;
    for (std::size_t i = 0; i < store->m_programIcons.size(); ++i) {
        store->m_programIcons[i] =
            LoadPicture(QString::fromUtf8(ProgramIconPattern).arg(ProgramIconSizes[i]),
                        QImage::Format_ARGB32_Premultiplied, 1);
    }
    return store;
}

QIcon TImageForm::ActionIcon(TActionGlyph glyph) const
{
    return ActionIcon(int(glyph));
}

QIcon TImageForm::ActionIcon(int index) const
{
    QIcon icon;
    if (index < 0 || index >= ActionIconCount || m_normal.ActionIcons.isNull()) {
        return icon;
    }
    icon.addPixmap(Cut(m_normal.ActionIcons, index, 16));
    if (m_hasDense) {
        icon.addPixmap(Cut(m_dense.ActionIcons, index, 16));
    }
    return icon;
}

QIcon TImageForm::ButtonGlyph(TButtonGlyph glyph) const
{
    QIcon icon;
    const auto g = std::size_t(glyph);
    for (const TPictures* set : {&m_normal, &m_dense}) {
        if (set->ButtonGlyphs[g].isNull()) {
            continue;
        }
        icon.addPixmap(Cut(set->ButtonGlyphs[g], 0, 16), QIcon::Normal);
        icon.addPixmap(Cut(set->ButtonGlyphs[g], 1, 16), QIcon::Disabled);
    }
    return icon;
}

QIcon TImageForm::MainIcon() const
{
    QIcon icon;
    for (const QImage& image : m_programIcons) {
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}

QPixmap TImageForm::MainIconPixmap(int scale) const
{
    return QPixmap::fromImage(ForScale(scale).MainIcon);
}
