#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QResource>
#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace qv {

namespace {
const QString kSansStandIn = QStringLiteral("Liberation Sans");
const QString kGreekStandIn = QStringLiteral("Liberation Serif");
const QString kGaramondStandIn = QStringLiteral("EB Garamond");
}  // namespace

namespace {
// Reading the system's font configuration is the costliest step of a start and needs nothing of
// Qt: it runs on a second thread while the application object is made, and is done (joined)
// before Qt first asks the font configuration anything.
class FontConfigWarmUp {
public:
    void start() {
#if defined(__linux__)
        if (thread_.joinable()) return;
        // The library is already loaded as a dependency of Qt's GUI module; looking the function up
        // keeps the build free of its headers. Without it there is simply nothing to warm up.
        using Init = int (*)();
        if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"))) thread_ = std::thread(init);
#endif
    }
    void finish() {
        if (thread_.joinable()) thread_.join();
    }
    ~FontConfigWarmUp() { finish(); }

private:
    std::thread thread_;
};

FontConfigWarmUp& warmUp() {
    static FontConfigWarmUp instance;
    return instance;
}
}  // namespace

void prepareFonts() { warmUp().start(); }

namespace {
bool systemHas(const QString& family, int weight) {
    // families(), not hasFamily(): the latter first asks the font configuration for aliases, which
    // costs more than all the rest of the check.
    if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return false;
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
        return QFontDatabase::weight(family, style) == weight && !QFontDatabase::italic(family, style);
    });
}
}  // namespace

void installFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    warmUp().finish();
    const struct {
        const char* file;
        const QString& family;
        int weight;
    } bundled[] = {{":/fonts/LiberationSans-Regular.ttf", kSansStandIn, QFont::Normal},
                   {":/fonts/LiberationSans-Bold.ttf", kSansStandIn, QFont::Bold},
                   {":/fonts/LiberationSerif-Regular.ttf", kGreekStandIn, QFont::Normal},
                   {":/fonts/EBGaramond12-Regular.otf", kGaramondStandIn, QFont::Normal}};
    for (const auto& font : bundled) {
        // Where the system has the same font, the font configuration draws with the system's copy
        // anyway (what a student sees is the same either way); registering ours as well would only
        // make it read the whole file, time and memory at every start, for nothing.
        if (systemHas(font.family, font.weight)) continue;
        // The fonts are stored uncompressed in the program: handed over in place, they cost no copy.
        const QResource resource(QString::fromLatin1(font.file));
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
        else
            QFontDatabase::addApplicationFont(QString::fromLatin1(font.file));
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
