#include "problems/test2/sinkingfloat.h"

#include "frame/problempage.h"
#include "toolkit/controls.h"

namespace qv::test2 {

void SinkingFloatProblem::attach(PageHost& host) {
    host_ = &host;
    page_ = qobject_cast<ProblemPage*>(host.pageWidget());
    const LayoutMetrics& m = host.metrics();
    ButtonSink = new Button(host.pageWidget(), QStringLiteral("ButtonSink"), QStringLiteral("Sink"));
    ButtonSink->setGeometry((m.FigureWidth - m.ButtonWidth) / 2 + m.FigureLeft, m.FigureTop + m.FigureHeight + 10,
                            m.ButtonWidth, m.ButtonHeight);
    QObject::connect(ButtonSink, &QPushButton::clicked, ButtonSink, [this] { ButtonSinkClick(); });
}

void SinkingFloatProblem::ButtonSinkClick() {
    if (!host_) return;
    float_.sinking = true;
    sinkStarted(*host_);
    if (!page_ || !page_->EditVraag->isEnabled()) return;
    // Pressing the button takes the focus from the answer box, which judges what was typed there;
    // the focus then comes back, which writes the question and restarts as entering the box does.
    page_->setActiveControl(ButtonSink);
    if (page_->EditVraag->isEnabled()) page_->setActiveControl(page_->EditVraag);
}

}  // namespace qv::test2
