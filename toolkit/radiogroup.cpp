#include "toolkit/radiogroup.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QRadioButton>
#include <algorithm>

#include "toolkit/controls.h"
#include "toolkit/fonts.h"

namespace qv {

namespace {
constexpr int kItemHeight = 20;
constexpr int kCaptionHeight = 18;  // the caption sits in the top edge of the frame
constexpr int kIndent = 8;
// QPixmapCache's key for a file QPixmap loads: the path, then its modification time, size and pixmap
// type, each as the bytes of its value in memory, low nibble first.
template <typename T>
QString keyPart(T value) {
    static const char digits[] = "0123456789abcdef";
    QString part;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        part += QLatin1Char(digits[bytes[i] & 0xf]);
        part += QLatin1Char(digits[bytes[i] >> 4]);
    }
    return part;
}

// The style draws a group's frame from a picture it loads by file name without saying its format, and
// the image reader then loads every image format plugin on the system to guess it (SVG, JPEG, GIF, ...):
// about a megabyte that stays for the rest of the run, for one small PNG. Read here as the PNG it is and
// put where the style looks first, it is found there. Should the key ever differ, the style simply loads
// the picture itself, as before: the frame is the same either way.
void preloadGroupFrame() {
    static bool done = false;
    if (done) return;
    done = true;
    const QString path = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    const QFileInfo info(path);
    if (!info.exists()) return;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage frame = reader.read();
    if (frame.isNull()) return;
    constexpr uint kPixmapType = 0;
    QPixmapCache::insert(QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
                             keyPart(uint(info.lastModified().toSecsSinceEpoch())) + keyPart(quint64(info.size())) +
                             keyPart(kPixmapType),
                         QPixmap::fromImage(frame));
}

}  // namespace

RadioGroup::RadioGroup(QWidget* parent, const QString& name, const QString& caption, const QStringList& items,
                       Color color)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), color_(color) {
    preloadGroupFrame();
    setObjectName(name);
    setControlKind(this, "radiogroup");
    setFont(makeFont(kSansFont, 8, true));
    setAccessibleName(caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(color));
    pal.setColor(QPalette::Button, QColor::fromRgb(color));
    setPalette(pal);

    group_->setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], this);
        item->setObjectName(name + QStringLiteral("Item%1").arg(i));
        setControlKind(item, "radio");
        // A caption typed with a trailing blank is read without it.
        item->setAccessibleName(items[i].trimmed());
        item->setFocusPolicy(Qt::StrongFocus);
        group_->addButton(item, i);
        items_.push_back(item);
    }
    // Every click counts, also one on the item already chosen: the button group reports both.
    connect(group_, &QButtonGroup::idClicked, this, [this](int index) {
        itemIndex_ = index;
        setProperty("itemIndex", index);
        emit clicked(index);
    });
    setItemIndex(items.isEmpty() ? -1 : 0);
    placeItems();
}

void RadioGroup::setItemIndex(int index) {
    if (index < 0 || index >= count()) {
        // No item chosen: an exclusive group must let go before it can show none.
        group_->setExclusive(false);
        for (QRadioButton* item : items_) item->setChecked(false);
        group_->setExclusive(true);
        index = -1;
    } else {
        item(index)->setChecked(true);
    }
    itemIndex_ = index;
    setProperty("itemIndex", index);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    placeItems();
}

void RadioGroup::placeItems() {
    // The items share the height below the caption evenly, as the original group spread them.
    const int n = count();
    if (n == 0) return;
    const int room = std::max(kItemHeight * n, height() - kCaptionHeight - 4);
    const int step = room / n;
    // An item is as wide as its caption: a click beside the caption chooses nothing.
    for (int i = 0; i < n; ++i) {
        QRadioButton* item = items_[std::size_t(i)];
        item->setGeometry(kIndent, kCaptionHeight + i * step + (step - kItemHeight) / 2,
                          std::clamp(item->sizeHint().width(), 0, std::max(0, width() - 2 * kIndent)), kItemHeight);
    }
}

}  // namespace qv
