#pragma once
#include "ui/LTBaseView.h"

#include <functional>
#include <limits>

class LTBaseIV;
class LTPushButton;

// One tab button of the deposit view's page tabs: a title, the selected look, an optional close
// button and separator. Clicks and closes report the tab's index; the owner decides the selection.
class ZMWebTab final : public LTBaseView {
    Q_OBJECT
public:
    // The size is taken once, here.
    explicit ZMWebTab(const QRectF& frame, QWidget* parent = nullptr);

    QString tit() const { return m_tit; }
    void setTit(const QString& tit);
    // The width the title may be drawn in: up to the close button, else up to its inset from the right edge.
    double titleRoom() const;
    // The largest font size at which the title fits its room (TabTitleSizes).
    int fittedTitleSize() const;
    // The title is drawn no larger than `size`.
    void setMaxTitleSize(int size);
    long long aTag = 0;
    bool selItem() const { return m_selItem; }
    void setSelItem(bool selItem);
    bool canShowShut() const { return m_canShowShut; }
    void setCanShowShut(bool canShowShut);
    bool showVLine() const { return m_showVLine; }
    void setShowVLine(bool showVLine);

    std::function<void(long long tag)> clickBlock;
    std::function<void(long long tag)> shutBlock;

    LTBaseIV* bgIV = nullptr;
    LTPushButton* btn = nullptr;
    LTPushButton* shutBtn = nullptr;
    QWidget* vLine = nullptr;

    void changeThemeColor() override;

private:
    void layoutTitle();
    void applyTitleFont();

    QString m_tit;
    bool m_selItem = false;
    bool m_canShowShut = false;
    bool m_showVLine = false;
    int m_maxTitleSize = std::numeric_limits<int>::max();
};
