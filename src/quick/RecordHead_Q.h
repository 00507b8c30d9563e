#pragma once
#include "ui/LTChartBaseView.h"

#include <functional>

// The quick records head: the open-orders tab with its count, the closed-orders tab with its red
// point, and the button that folds the records box to its head. Painted; the tabs are hit areas.
class RecordHead_Q final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit RecordHead_Q(QWidget* parent = nullptr);

    static constexpr double btnX = 55;
    static constexpr double btnH = 24;
    static constexpr double hideBtnW = 55;
    static constexpr double rpwh = 5;

    std::function<void(double x, double width)> offectWhiteViewBlock;

    void configFrame(const QRectF& rect) override;
    void changePositionNum(qint64 count);
    void configSelIdx(qint64 index);
    void hideAction();
    void nfc_ShowRP_holdHistory();
    void nfc_HideRP_holdHistory();

    double btnW() const { return m_btnW; }
    qint64 selIdx() const { return m_selIdx; }
    qint64 positionNum() const { return m_positionNum; }
    bool hideRecord() const { return m_hideRecord; }
    bool redPointShown() const { return m_redPoint; }
    QRectF tabRect(int index) const;
    QRectF hideBtnRect() const { return QRectF(width() - hideBtnW, height() - btnH, hideBtnW, btnH); }
    // The tab strip: behind the two tabs only, so the unit widths left of the collapse button that
    // no tab takes show as the head's background, not as a further, empty tab.
    QRectF stripRect() const;
    QString tabTitle(int index) const;
    QString tabImage(int index) const;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void configInViewBtnFrame();
    // `report`: the selection is the user's and is reported as such.
    void selectTab(qint64 index, bool report);

    double m_btnW = 0;
    qint64 m_positionNum = 0;
    qint64 m_selIdx = 0;
    bool m_hideRecord = false;
    bool m_redPoint = false;
};
