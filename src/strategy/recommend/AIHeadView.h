#pragma once
#include "ui/LTBaseView.h"

#include <QStringList>

#include <functional>

class LTPushButton;
class LTSubBase;
class StripSwipe;
class TolTipButton;

// The type buttons of the AI and movement column, three to a page, paged by two arrows. It lays its
// buttons out again on its own resize (it is built before its column has a width).
class AIHeadView final : public LTBaseView {
    Q_OBJECT
public:
    explicit AIHeadView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr long long kTagBase = 2098;
    std::function<void(qint64 idx)> selIdxBlock;
    qint64 idx() const { return m_idx; }
    const QStringList& mos() const { return m_mos; }
    qint64 currentPage() const { return m_currentPage; }
    qint64 maxPage() const { return m_maxPage; }
    double itemY = 4.5;
    double itemH = 21;
    double itemW = 135;

    LTSubBase* scView = nullptr;
    LTSubBase* docView = nullptr;
    LTSubBase* pageView = nullptr;
    LTPushButton* btn_pl = nullptr;
    LTPushButton* btn_pr = nullptr;
    QString leftImageName() const { return m_leftImg; }
    QString rightImageName() const { return m_rightImg; }

    void bindDatas(const QStringList& titles);
    void reloadScroll();
    TolTipButton* getItem(qint64 idx) const;
    void selIdx(qint64 idx);
    void selAction(QWidget* sender);
    void btn(TolTipButton* button, bool sel);
    void pageLeftAction();
    void pageRightAction();
    void scrollToPage(qint64 page, bool animate);
    // After the user's own scroll or drag of the strip: back to its page, or one page on.
    void scrollEnd();
    StripSwipe* swipe() const { return m_swipe; }
    double contentOffset() const;
    void configBtnImg();
    void logOutAction();

    void configSubsFrame() override { reloadScroll(); }
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeFrames();

    bool m_firstLoad = true;
    qint64 m_idx = 0;
    QStringList m_mos;
    qint64 m_currentPage = 0;
    qint64 m_maxPage = 1;
    StripSwipe* m_swipe = nullptr;
    QString m_leftImg;
    QString m_rightImg;
};
