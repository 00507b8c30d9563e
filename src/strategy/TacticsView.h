#pragma once
#include "ui/LTBaseView.h"

#include <QStringList>

class CopyView;
class LTPushButton;
class LTSubBase;
class NewsView;
class RankingView;
class RecommendView;
class TolTipButton;

// The strategy page: a 30-point tab bar (Recommend, Copy, Expert analysis, and a reload button) over
// a content area that holds the tabs' pages, one visible at a time, and the ranking page.
class TacticsView final : public LTBaseView {
    Q_OBJECT
public:
    explicit TacticsView(const QRectF& frame, QWidget* parent = nullptr);
    ~TacticsView() override;

    static constexpr long long kBtnTagBase = 10198;

    double topH = 30;
    double btnY = 5;
    double btnW = 162;
    double btnH = 26;

    bool showing() const { return m_showing; }
    qint64 selIdx() const { return m_selIdx; }
    const QStringList& tits() const { return m_tits; }

    LTSubBase* topView = nullptr;
    TolTipButton* reloadBtn = nullptr;
    LTSubBase* cv = nullptr;
    RecommendView* recommendView = nullptr;
    CopyView* followView = nullptr;
    NewsView* newsView = nullptr;
    RankingView* rankingView = nullptr;

    // Hides or shows the whole page; the pages are not told.
    void showView(bool show);
    void setSelIdx(qint64 idx);
    void showContentView(qint64 idx);
    LTPushButton* btnWithIdx(qint64 idx) const;
    void btn(LTPushButton* button, bool sel);
    void btnAction(QWidget* sender);
    void reloadAction();

    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createView();
    void createTopView();
    void createContentView();
    void configTopView();
    void confitTitles();
    void changeColor_Nor();
    void changeColor_Btns();
    void configReloadBtnImg();
    void placePages();
    void showCopyView(bool show);

    bool m_showing = false;
    qint64 m_selIdx = 0;
    QStringList m_tits;
};
