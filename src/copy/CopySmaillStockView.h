#pragma once
#include "chart/view/KLineMenu.h"
#include "ui/LTBaseView.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class CopyMo;
class LTBaseIV;
class LTPushButton;
class PopChartView;
class WQLabel;

// The mini chart pop-up of a published order's product: a card under a small arrow with the code,
// a period button and the compact chart. The period is the one all K-line charts share.
class CopySmaillStockView final : public LTBaseView {
    Q_OBJECT
public:
    explicit CopySmaillStockView(QWidget* parent = nullptr);

    static constexpr double kW = 300, kH = 294, btnH = 18;

    void setCmo(const std::shared_ptr<CopyMo>& cmo);
    void setCode(const QString& code);
    // The feed's latest list: the current, buy and sell prices of the order's product, if listed.
    void setCurArr(const QList<std::shared_ptr<CopyMo>>& list);
    // Places the view centred on the point's x, 8 points below it.
    void setMousePoint(const QPointF& point);
    void setTriangleOffsetX(double x);
    void showMenu();
    void configMenu(int idx);
    void changeThemeColor() override;

    const std::shared_ptr<CopyMo>& cmo() const { return m_cmo; }
    int curIdx() const { return m_curIdx; }
    double triangleOffsetX() const { return m_triangleOffsetX; }
    static const QStringList& list();
    LTBaseIV* arrowIcon() const { return m_arrowIcon; }
    LTBaseView* continerView() const { return m_continerView; }
    WQLabel* codeLab() const { return m_codeLab; }
    LTPushButton* menuBtn() const { return m_menuBtn; }
    PopChartView* chart() const { return m_chart; }
    // The period menu while it is open, else null.
    KLineMenu* kmenu() const { return m_kmenu; }

private:
    std::shared_ptr<CopyMo> m_cmo;
    QList<std::shared_ptr<CopyMo>> m_curArr;
    QString m_code;
    double m_triangleOffsetX = (kW - 38) / 2;
    int m_curIdx = 0;
    QPointF m_mousePoint;
    LTBaseIV* m_arrowIcon = nullptr;
    LTBaseView* m_continerView = nullptr;
    WQLabel* m_codeLab = nullptr;
    LTPushButton* m_menuBtn = nullptr;
    PopChartView* m_chart = nullptr;
    QPointer<KLineMenu> m_kmenu;
};
