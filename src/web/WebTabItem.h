#pragma once
#include "ui/LTBaseView.h"

#include <functional>
#include <limits>
#include <memory>

class LTBaseIV;
class LTPushButton;
class WebTabsMo;

// One tab button of the tabbed web panel: the page title, a close button for tabs pages opened,
// the selected tab's background and a separator at the right edge.
class WebTabItem final : public LTBaseView {
    Q_OBJECT
public:
    explicit WebTabItem(const QRectF& frame, QWidget* parent = nullptr);

    std::shared_ptr<WebTabsMo> mo() const { return m_mo; }
    void setMo(const std::shared_ptr<WebTabsMo>& mo);
    bool isSelect() const { return m_isSelect; }
    void setIsSelect(bool isSelect);
    bool showLine() const { return m_showLine; }
    void setShowLine(bool showLine);
    // The largest font size at which the title fits its room (TabTitleSizes).
    int fittedTitleSize() const;
    // The title is drawn no larger than `size`.
    void setMaxTitleSize(int size);

    // Both receive the button's view tag.
    std::function<void(long long viewTag)> tapBtnAction;
    std::function<void(long long viewTag)> closeWebAction;
    void setTapBtnAction(std::function<void(long long)> action) { tapBtnAction = std::move(action); }
    void setCloseWebAction(std::function<void(long long)> action) { closeWebAction = std::move(action); }

    LTPushButton* titleBtn = nullptr;
    LTPushButton* closeBtn = nullptr;
    LTBaseIV* bgImg = nullptr;
    QWidget* line = nullptr;

    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void layoutParts();

    std::shared_ptr<WebTabsMo> m_mo;
    bool m_isSelect = false;
    bool m_showLine = true;
    int m_maxTitleSize = std::numeric_limits<int>::max();
};
