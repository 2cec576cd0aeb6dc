// Loading the compiled-in pictures and serving them as images and icons.
#include "presentation/image_store.h"

#include <stdexcept>
#include <utility>

#include <QImageReader>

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

QString PictureName(const char* name, int scale)
{
    return QString::fromUtf8(name) + (scale == 1 ? QString() : QStringLiteral("@2x")) + ".png";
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
    m_normal.TileAtlases[0] = tileAtlas1.convertToFormat(QImage::Format_RGB32);
    m_normal.TileAtlases[1] = tileAtlas2.convertToFormat(QImage::Format_RGB32);
    m_normal.Patterns = patterns.convertToFormat(QImage::Format_RGB32);
}

TImageForm::TImageForm(QImage tileAtlas1, QImage tileAtlas2, QImage patterns, QImage plainAtlas1,
                       QImage plainAtlas2)
    : TImageForm(std::move(tileAtlas1), std::move(tileAtlas2), std::move(patterns))
{
    m_hasPlain = true;
    m_plainAtlases[0] = plainAtlas1.convertToFormat(QImage::Format_RGB32);
    m_plainAtlases[1] = plainAtlas2.convertToFormat(QImage::Format_RGB32);
}

void TImageForm::EnsureDenseBoardPictures() const
{
    if (m_denseBoardLoaded) {
        return;
    }
    m_denseBoardLoaded = true;
    try {
        m_dense.Patterns = LoadPicture(PictureName(PatternsName, 2), QImage::Format_RGB32, 2);
    } catch (const std::runtime_error&) {
        // Drawing scales the pictures of scale 1 instead.
        m_hasDense = false;
    }
}

const QImage& TImageForm::TileAtlas(int style, int scale) const
{
    const std::size_t index = style == 0 ? 0U : 1U;
    if (scale == 2 && m_hasDense) {
        EnsureDenseBoardPictures();
    }
    const bool dense = scale == 2 && m_hasDense;
    QImage& atlas = (dense ? m_dense : m_normal).TileAtlases[index];
    if (atlas.isNull() && m_atlasesInResources) {
        const int pictureScale = dense ? 2 : 1;
        try {
            atlas = LoadPicture(PictureName(TileAtlasNames[index], pictureScale),
                                QImage::Format_RGB32, pictureScale);
        } catch (const std::runtime_error&) {
            if (dense) {
                // Drawing scales the pictures of scale 1 instead.
                m_hasDense = false;
                return TileAtlas(style, 1);
            }
            // Checked at start-up; a null picture draws nothing.
        }
    }
    return atlas;
}

bool TImageForm::HasDecodedTileAtlas(int style, int scale) const
{
    const TPictures& set = scale == 2 ? m_dense : m_normal;
    return !set.TileAtlases[style == 0 ? 0U : 1U].isNull();
}

std::unique_ptr<TImageForm> TImageForm::Load()
{
    std::unique_ptr<TImageForm> store(new TImageForm);
    for (int scale : {1, 2}) {
        TPictures& set = scale == 1 ? store->m_normal : store->m_dense;
        const auto picture = [&](const char* name, QImage::Format format) {
            return LoadPicture(PictureName(name, scale), format, scale);
        };
        if (scale == 1) {
            set.Patterns = picture(PatternsName, QImage::Format_RGB32);
        }
        set.ActionIcons = picture(ActionIconsName, QImage::Format_ARGB32_Premultiplied);
        for (int g = 0; g < ButtonGlyphCount; ++g) {
            set.ButtonGlyphs[std::size_t(g)] =
                picture(ButtonGlyphNames[g], QImage::Format_ARGB32_Premultiplied);
        }
        set.MainIcon = picture(MainIconName, QImage::Format_ARGB32_Premultiplied);
    }
    store->m_hasDense = true;
    store->m_atlasesInResources = true;
    // Checked now, decoded when first drawn: a game shows one style, most
    // games never show the plain or speaker tiles.
    for (const char* name : {TileAtlasNames[0], TileAtlasNames[1], PlainTileAtlasNames[0],
                             PlainTileAtlasNames[1], SpeakerTileNames[0], SpeakerTileNames[1]}) {
        for (int scale : {1, 2}) {
            if (!QImageReader(QStringLiteral(":/velumi/") + PictureName(name, scale)).canRead()) {
                throw std::runtime_error("cannot load the picture " +
                                         PictureName(name, scale).toStdString());
            }
        }
    }
    store->m_hasPlain = true;
    store->m_hasSpeakers = true;
    for (const int size : ProgramIconSizes) {
        if (size <= WindowIconLargestSize) {
            store->m_programIcons.push_back(
                LoadPicture(QString::fromUtf8(ProgramIconPattern).arg(size),
                            QImage::Format_ARGB32_Premultiplied, 1));
        }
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
    const std::size_t atlas = (dense ? 2U : 0U) + (style == 0 ? 0U : 1U);
    QImage& plain = m_plainAtlases[atlas];
    if (plain.isNull()) {
        const int pictureScale = dense ? 2 : 1;
        try {
            plain = LoadPicture(PictureName(PlainTileAtlasNames[style == 0 ? 0 : 1], pictureScale),
                                QImage::Format_RGB32, pictureScale);
        } catch (const std::runtime_error&) {
            return romanised; // checked at start-up; never worse than the romanised look
        }
    }
    return plain;
}

const QImage& TImageForm::SpeakerTile(int style, int scale) const
{
    const bool dense = scale == 2 && m_hasDense;
    QImage& tile = m_speakerTiles[(dense ? 2U : 0U) + (style == 0 ? 0U : 1U)];
    if (m_hasSpeakers && tile.isNull()) {
        const int pictureScale = dense ? 2 : 1;
        try {
            tile = LoadPicture(PictureName(SpeakerTileNames[style == 0 ? 0 : 1], pictureScale),
                               QImage::Format_RGB32, pictureScale);
        } catch (const std::runtime_error&) {
            tile = QImage(); // checked at start-up; the drawing then shows the kana's cell
        }
    }
    return tile;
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
    const TPictures* const sets[] = {&m_normal, &m_dense};
    for (const TPictures* set : sets) {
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
    return QPixmap::fromImage(scale == 2 && m_hasDense ? m_dense.MainIcon : m_normal.MainIcon);
}
