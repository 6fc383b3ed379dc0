// The monkey: random clicks, answers, keys, ticks and box replies, with the program's invariants checked
// after every action.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUARVEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARVEL_ASAN 1
#endif
#endif
#ifdef QUARVEL_ASAN
// The sanitizer's allocator interface; declared here since not every compiler ships its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "frame/problempage.h"
#include "frame/testmenu.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/random.h"
#include "tools/probe/probe.h"

namespace qv {

namespace {

struct ProcessMemory {
    long residentKb = 0;
    long peakKb = 0;
};

ProcessMemory processMemory() {
    ProcessMemory m;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return m;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2) continue;
        if (fields[0] == "VmRSS:") m.residentKb = fields[1].toLong();
        if (fields[0] == "VmHWM:") m.peakKb = fields[1].toLong();
    }
    return m;
}

// What the program holds on the heap now. Under ASan the resident set also carries the sanitizer's own
// records, which grow by design (a stack trace kept for every new place that allocates, never dropped),
// so a long run there is judged on what the program itself still holds.
long heapInUseKb() {
#ifdef QUARVEL_ASAN
    return long(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
#endif
}

const char* const kHostile[] = {"abc", "1,5", "12 ", "+-1", "1e", ".", "-.5", "0x10", "1e999", "nan", "inf",
                                "0", "-3", "0.5", "\t7", "\xd9\xa1", "\xef\xbc\x91", "99999999999999999999"};

QString randomAnswer(Rng& rng) {
    switch (rng.random(4)) {
    case 0: return QString::number(rng.random(100000) / 100.0);
    case 1: return QString::number(rng.random(5) + 1);
    case 2: return QString::fromUtf8(kHostile[rng.random(int(std::size(kHostile)))]);
    default: return QStringLiteral(" ") + QString::number(rng.random(3000)) + QStringLiteral("e-1");
    }
}

struct Check {
    QString violation;
    explicit operator bool() const { return violation.isEmpty(); }
};

class Monkey {
public:
    Monkey(Probe& probe, quint64 seed) : probe_(probe), rng_("monkey") {
        Rng::setTestSeed(seed ^ 0x6d6f6e6b6579ull);
        rng_.randomize();
    }

    int play(int actions) {
        probe_.setQuiet(true);
        int restarts = 0;
        // QUARVEL_MONKEY_LEAK=BYTES keeps that much more memory after every action, as a leaking program
        // would: how the soak's own test proves it notices growth.
        const int leakBytes = std::clamp(qEnvironmentVariableIntValue("QUARVEL_MONKEY_LEAK"), 0, 1 << 20);
        std::vector<std::unique_ptr<char[]>> kept;
        for (int done = 0; done < actions; ++done) {
            if (leakBytes > 0) {
                kept.push_back(std::make_unique<char[]>(size_t(leakBytes)));
                std::memset(kept.back().get(), 1, size_t(leakBytes));
            }
            const QString command = nextCommand();
            lastCommand_ = command;
            const std::uint64_t boxesBefore = probe_.boxes().total();
            probe_.execute(command);
            if (terminated()) {
                if (!legitimateEnd(boxesBefore)) return fail(QStringLiteral("the program ended by: ") + command);
                ++restarts;
                marksSeen_ = 0;
                probe_.restart();
            } else if (Check c = invariants(); !c) {
                return fail(c.violation + QStringLiteral(" after: ") + command);
            }
            heapLowKb_ = std::min(heapLowKb_, heapInUseKb());
            reportProgress(done + 1, actions);
        }
        print(QStringLiteral("monkey %1 actions on %2, %3 restarts, ok").arg(actions).arg(probe_.programName()).arg(restarts));
        return 0;
    }

private:
    // Every tenth of the run: how far it is and what the process holds, so a long run shows whether
    // memory settles (the soak script compares an early sample with the last). The heap is the least
    // seen after any action of that tenth: a shown page holds its canvas and bitmaps, some megabytes, so
    // the figure after one action depends on where the monkey happens to be; the least is the program's
    // floor, which a leak raises.
    void reportProgress(int done, int actions) {
        if (actions < 10 || done % (actions / 10) != 0) return;
        const ProcessMemory m = processMemory();
        print(QStringLiteral("monkey progress %1/%2 rss %3 kB peak %4 kB heap %5 kB")
                  .arg(done)
                  .arg(actions)
                  .arg(m.residentKb)
                  .arg(m.peakKb)
                  .arg(heapLowKb_));
        heapLowKb_ = std::numeric_limits<long>::max();
    }

    int fail(const QString& what) {
        print(QStringLiteral("monkey violation: ") + what);
        return 1;
    }

    QString nextCommand() {
        Form* window = probe_.visibleWindow();
        const int roll = rng_.random(100);
        if (roll < 8) {
            const int r = rng_.random(30);
            return QStringLiteral("reply ") + (r == 0 ? "Yes" : r < 12 ? "No" : "OK");
        }
        if (roll < 20) return QStringLiteral("tick %1").arg(rng_.random(40) + 1);
        if (roll < 30) {
            const char* keys[] = {"Enter", "Tab", "Backspace", "Escape", "Space"};
            return QStringLiteral("key ") + keys[rng_.random(5)];
        }
        if (roll < 45 && qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            return QStringLiteral("type ") + randomAnswer(rng_);
        QStringList candidates;
        if (window)
            for (QWidget* w : window->findChildren<QWidget*>()) {
                const QString kind = controlKind(w);
                if (kind.isEmpty() || kind == QLatin1String("panel") || kind == QLatin1String("label") ||
                    kind == QLatin1String("image") || kind == QLatin1String("figure"))
                    continue;
                if (w->isVisible() && w->isEnabled()) candidates << w->objectName();
            }
        if (candidates.isEmpty()) return QStringLiteral("tick 1");
        const QString chosen = candidates[rng_.random(int(candidates.size()))];
        if (auto* bar = window->findChild<QScrollBar*>(chosen)) return scrollTo(*bar);
        return QStringLiteral("click ") + chosen;
    }

    // Both ends as often as anywhere between, and now and then beyond them, which the bar must refuse.
    QString scrollTo(const QScrollBar& bar) {
        const int lo = bar.minimum(), hi = bar.maximum();
        int position = 0;
        switch (rng_.random(4)) {
        case 0: position = lo; break;
        case 1: position = hi; break;
        case 2: position = lo + rng_.random(hi - lo + 1); break;
        default: position = rng_.random(2) ? hi + 1 + rng_.random(1000) : lo - 1 - rng_.random(1000); break;
        }
        return QStringLiteral("scroll %1 %2").arg(bar.objectName()).arg(position);
    }

    bool legitimateEnd(std::uint64_t boxesBefore) const {
        for (const ScriptedBoxes::Shown& shown : probe_.boxes().shownSince(boxesBefore)) {
            if (shown.kind == BoxKind::Confirm && shown.reply == BoxReply::Yes) return true;
            if (shown.kind == BoxKind::Info && shown.text.startsWith(QStringLiteral("End of"))) return true;
        }
        return probe_.programName() == QLatin1String("QuarvelSummary") &&
               lastCommand_ == QLatin1String("click SpeedButtonEinde");
    }

    Check invariants() {
        int visible = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) visible += qobject_cast<Form*>(w) && w->isVisible();
        if (visible > 1) return {QStringLiteral("%1 windows visible").arg(visible)};
        auto* menu = qobject_cast<TestMenu*>(probe_.program().menu.get());
        if (!menu) return {};
        int marks = 0;
        for (ResultMark* r : menu->Results) marks += !r->isHidden();
        if (marks < marksSeen_) return {QStringLiteral("result marks went from %1 to %2").arg(marksSeen_).arg(marks)};
        marksSeen_ = marks;
        for (const auto& page : probe_.program().pages) {
            auto* problem = qobject_cast<ProblemPage*>(page.get());
            if (!problem || !problem->answered()) continue;
            if (problem->EditVraag->isEnabled())
                return {QStringLiteral("answer box of judged %1 enabled").arg(problem->formClass())};
            if (menu->ProblemButtons[std::size_t(problem->number() - 1)]->isEnabled())
                return {QStringLiteral("button of judged problem %1 enabled").arg(problem->number())};
            if (menu->Results[std::size_t(problem->number() - 1)]->isHidden())
                return {QStringLiteral("mark of judged problem %1 hidden").arg(problem->number())};
        }
        return {};
    }

    Probe& probe_;
    Rng rng_;
    int marksSeen_ = 0;
    QString lastCommand_;
    long heapLowKb_ = std::numeric_limits<long>::max();
};

}  // namespace

int runMonkey(Probe& probe, int actions, quint64 seed) { return Monkey(probe, seed).play(actions); }

}  // namespace qv
