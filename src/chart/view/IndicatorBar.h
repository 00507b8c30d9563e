#pragma once
#include "ui/LTChartBaseView.h"

#include <QPointer>
#include <QStringList>

class LTBaseView;

// Receives the indicator chosen in an IndicatorBar; both operations are optional. A QObject, so that
// the bar notices when its delegate has gone.
class IndicatorBarDelegate : public QObject {
public:
    ~IndicatorBarDelegate() override = default;
    virtual bool respondsToSelectMain() const { return false; }
    virtual bool respondsToSelectVice() const { return false; }
    virtual void selectMainIndicator(uint) {}
    virtual void selectViceIndicator(uint) {}
};

// A bar of indicator titles: a chosen tag goes to the delegate (200 and above a sub-pane
// indicator, below that a price-pane overlay) and is announced with NFCK_IndicatorClick.
class IndicatorBar final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit IndicatorBar(const QRectF& frame, QWidget* parent = nullptr);

    void configMainIndicator();
    void configViceIndicator();
    void configTits(const QStringList& tits, int tag);
    int indicatorCount() const { return int(tits.size()); }
    void btnAction(QWidget* sender);
    void selectTag(int tag);
    void configMoveLine(int) {}
    void changeColorIsDay(bool) {}
    void swichLandscape(bool, const QRectF&) {}

    QStringList tits;
    QPointer<IndicatorBarDelegate> delegate;
    int defTag = 0;
    bool landscape = false;
    LTBaseView* moveLine = nullptr;
    double lineW = 0, lineH = 0, btnW = 0, btnH = 0;
    int curIdx = 0;
};
