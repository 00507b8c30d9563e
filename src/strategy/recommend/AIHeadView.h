#pragma once
#include "strategy/recommend/StripHeadView.h"

#include <QStringList>

#include <functional>

class TolTipButton;

// The type buttons of the AI and movement column, three to a page, paged by two arrows. It lays its
// buttons out again on its own resize (it is built before its column has a width).
class AIHeadView final : public StripHeadView {
    Q_OBJECT
public:
    explicit AIHeadView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr long long kTagBase = 2098;
    std::function<void(qint64 idx)> selIdxBlock;
    qint64 idx() const { return m_idx; }
    const QStringList& mos() const { return m_mos; }

    void bindDatas(const QStringList& titles);
    void reloadScroll();
    TolTipButton* getItem(qint64 idx) const;
    void selIdx(qint64 idx);
    void selAction(QWidget* sender);
    void btn(TolTipButton* button, bool sel);
    void logOutAction();

    void configSubsFrame() override { reloadScroll(); }
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_firstLoad = true;
    qint64 m_idx = 0;
    QStringList m_mos;
};
