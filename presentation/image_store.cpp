// Loading the compiled-in pictures and serving them as images and icons.
#include "presentation/image_store.h"

#include <stdexcept>

#include <QFile>

namespace {

constexpr const char* ButtonGlyphFiles[ButtonGlyphCount] = {"glyph_tick", "glyph_cross",
                                                            "glyph_apply", "glyph_export"};
constexpr int ProgramIconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr const char* PlainAtlasFiles[] = {"tile_atlas1_plain", "tile_atlas2_plain"};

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
            return LoadPicture(name + suffix + ".png", format, scale);
        };
        set.TileAtlas1 = picture("tile_atlas1", QImage::Format_RGB32);
        set.TileAtlas2 = picture("tile_atlas2", QImage::Format_RGB32);
        set.Patterns = picture("patterns", QImage::Format_RGB32);
        set.ActionIcons = picture("action_icons", QImage::Format_ARGB32_Premultiplied);
        for (int g = 0; g < ButtonGlyphCount; ++g) {
            set.ButtonGlyphs[std::size_t(g)] =
                picture(ButtonGlyphFiles[g], QImage::Format_ARGB32_Premultiplied);
        }
        set.MainIcon = picture("main_icon", QImage::Format_ARGB32_Premultiplied);
    }
    store->m_hasDense = true;
    // Checked now, decoded when first drawn: most games never show them.
    for (const char* name : PlainAtlasFiles) {
        for (const char* suffix : {".png", "@2x.png"}) {
            if (!QFile::exists(QStringLiteral(":/velumi/") + name + suffix)) {
                throw std::runtime_error(std::string("cannot load the picture ") + name + suffix);
            }
        }
    }
    store->m_hasPlain = true;
    for (std::size_t i = 0; i < store->m_programIcons.size(); ++i) {
        store->m_programIcons[i] =
            LoadPicture(QStringLiteral("icons/velumi-%1.png").arg(ProgramIconSizes[i]),
                        QImage::Format_ARGB32_Premultiplied, 1);
    }
    return store;
}

const QImage& TImageForm::PlainTileAtlas(int style, int scale) const
{
    const bool dense = scale == 2 && m_hasDense;
    const QImage& romanised = style == 0 ? TileAtlas1(scale) : TileAtlas2(scale);
    if (!m_hasPlain) {
        return romanised;
    }
    QImage& plain = m_plainAtlases[std::size_t((dense ? 2 : 0) + (style == 0 ? 0 : 1))];
    if (plain.isNull()) {
        const QString name = PlainAtlasFiles[style == 0 ? 0 : 1] + QString(dense ? "@2x" : "");
        try {
            plain = LoadPicture(name + ".png", QImage::Format_RGB32, dense ? 2 : 1);
        } catch (const std::runtime_error&) {
            return romanised; // checked at start-up; never worse than the romanised look
        }
    }
    return plain;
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
