/*
 * Lays out a count and the track before it so that the right edge stays put while the width
 * follows the text. The constructor and anchorAt set that edge as oldx + oldw. configCurStep keeps
 * the counts it is given and places label, track and fill from them, and anchorAt runs it again
 * with the kept counts.
 */
#include "rewards/TaskStepView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/LTSubBase.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <algorithm>
#include <cmath>

using namespace NSView_SaveImg;

TaskStepView::TaskStepView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    oldx = frame.x();
    oldw = frame.width();
    const auto& t = DayNightThemeManager::sharedData();
    allView = new LTSubBase(this);
    setFrame(allView, QRectF(0, (frame.height() - 5) / 2, 41, 5));
    lt_layerRadius(allView, 2.5, t.Line_BG());
    rateView = new LTSubBase(allView);
    setFrame(rateView, QRectF(0, 0, 0, 5));
    lt_layerRadius(rateView, 2.5, t.Blue_Title());
    rateLab = wq_labF(QRectF(41, 0, frame.width() - 41, frame.height()), NSFont_LT::lt_autoFont(12), t.Dark_Title(), kTextAlignRight);
    rateLab->minH = 0;
    rateLab->setParent(this);
    rateLab->setText(QStringLiteral("0/1"));
    setFrame(rateLab, QRectF(41, 0, frame.width() - 41, frame.height()));
}

QString TaskStepView::stepText(double curStep, double allStep) { return QString::asprintf("%g/%g", curStep, allStep); }

void TaskStepView::anchorAt(double x, double w)
{
    oldx = x;
    oldw = w;
    configCurStep(m_curStep, m_allStep);
}

void TaskStepView::configCurStep(double curStep, double allStep)
{
    m_curStep = curStep;
    m_allStep = allStep;
    const auto& t = DayNightThemeManager::sharedData();
    const QString text = stepText(curStep, allStep);
    const double tw = std::ceil(NSString_LTABStr::lt_boundingW(text, 42, rateLab->font())) + 6;
    const double w = 24 + tw + 2;
    // With oldx 100, oldw 80 and tw 30 the width is 56 and x is 124, so the right edge stays at
    // 180.
    setFrame(this, QRectF(oldx + oldw - w, lt_y(this), w, height()));
    rateLab->setText(text);
    setFrame(rateLab, QRectF(w - tw, 0, tw, height()));
    rateLab->setTextColor(t.Dark_Title());
    lt_layerRadius(allView, 2.5, t.isDay() ? t.Line_BG() : t.Light_Alert());
    // The label is placed first, as the track ends 2 before it: w - tw is 26, which leaves a track
    // of 24 whatever the text.
    setFrame(allView, QRectF(0, (height() - 5) / 2, lt_x(rateLab) - 2, 5));
    // The fill never runs past the track: the share is clamped to 0 … 1, a target of 0 counting as 1.
    const double target = allStep == 0 ? 1 : allStep;
    // 3 of 5 gives 0.6 and a fill of 14.4.
    const double share = std::clamp(curStep / target, 0.0, 1.0);
    // A NaN passes through clamp unchanged, so it is caught here and draws no fill.
    setFrame(rateView, QRectF(0, 0, std::isfinite(share) ? lt_w(allView) * share : 0, 5));
    lt_layerRadius(rateView, 2.5, t.Blue_Title());
}
