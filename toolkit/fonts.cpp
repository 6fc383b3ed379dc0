#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QResource>

namespace qv {

namespace {
const QString kSansStandIn = QStringLiteral("Liberation Sans");
const QString kGreekStandIn = QStringLiteral("Liberation Serif");
const QString kGaramondStandIn = QStringLiteral("EB Garamond");
}  // namespace

void installFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/LiberationSerif-Regular.ttf", ":/fonts/EBGaramond12-Regular.otf"}) {
        // The fonts are stored uncompressed in the program: handed over in place, they cost no copy.
        const QResource resource(QString::fromLatin1(file));
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
        else
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    QFont::insertSubstitution(kSansFont, kSansStandIn);
    QFont::insertSubstitution(kGaramondFont, kGaramondStandIn);
}

bool isSymbolFont(const QString& logicalName) {
    return logicalName.compare(kSymbolFont, Qt::CaseInsensitive) == 0;
}

QString actualFamily(const QString& logicalName) {
    if (logicalName.compare(kSansFont, Qt::CaseInsensitive) == 0) return kSansStandIn;
    if (isSymbolFont(logicalName)) return kGreekStandIn;
    if (logicalName.compare(kGaramondFont, Qt::CaseInsensitive) == 0) return kGaramondStandIn;
    return logicalName;
}

QFont makeFont(const QString& logicalName, int pointSize, bool bold) {
    QFont f(actualFamily(logicalName));
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

QString symbolToUnicode(const QString& typed) {
    // The Adobe Symbol encoding for every character the lessons type in a Greek run.
    static const QHash<QChar, QChar> table = [] {
        QHash<QChar, QChar> t;
        const char16_t* latin = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const char16_t* greek = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
        for (int i = 0; latin[i]; ++i) t.insert(QChar(latin[i]), QChar(greek[i]));
        const struct { char16_t from, to; } extra[] = {
            {u'@', u'≅'}, {u'Ö', u'√'}, {u'°', u'°'}, {u'±', u'±'}, {u'³', u'≥'}, {u'£', u'≤'},
            {u'´', u'×'}, {u'¸', u'÷'}, {u'¹', u'≠'}, {u'»', u'≈'}, {u'¥', u'∞'}, {u'å', u'∑'},
            {u'ò', u'∫'}, {u'¶', u'∂'}, {u'Ñ', u'∇'}, {u'®', u'→'}, {u'¬', u'←'}, {u'­', u'↑'},
            {u'¯', u'↓'}, {u'¢', u'′'}, {u'²', u'″'}, {u'×', u'⋅'}, {u'·', u'•'}, {u'º', u'≡'},
            {u'Þ', u'⇒'}, {u'Û', u'⇔'}, {u'Æ', u'∅'}, {u'"', u'∀'}, {u'$', u'∃'}, {u'\'', u'∋'},
            {u'*', u'∗'}, {u'-', u'−'}, {u'~', u'∼'}, {u'\\', u'∴'}, {u'^', u'⊥'}, {u'`', u'‾'},
        };
        for (const auto& e : extra) t.insert(QChar(e.from), QChar(e.to));
        return t;
    }();
    QString out = typed;
    for (QChar& c : out) c = table.value(c, c);
    return out;
}

}  // namespace qv
