#pragma once
#include "ui/LTBaseTableRow.h"

#include <QString>

#include <functional>
#include <memory>

class ProductCodeMO;

// A row of the search result list: a product (code, full name and its exchange on the right) or a
// master trader (the nickname alone), in a rounded box that lights up when marked or hovered.
class CodeViewCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit CodeViewCell(const QRectF& frame, QWidget* parent = nullptr);

    std::shared_ptr<ProductCodeMO> mo;
    std::function<void(qint64 row)> tapCellAction;

    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<ProductCodeMO>& product);
    void setLeftStr(const QString& text);
    // Master-trader rows: the name moves up to y 11.
    void cowUserConfig();
    void setShowRight(bool show);
    bool showRight() const { return m_showRight; }
    void setIsSelect(bool select);
    bool isSelect() const { return m_isSelect; }
    void tapCell();

    QString codeText() const { return m_code; }
    QString desText() const { return m_des; }
    QString kindText() const { return m_kind; }
    bool kindShown() const { return m_showRight && !m_kind.isEmpty(); }

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_showRight = false;
    bool m_isSelect = false;
    bool m_hover = false;
    double m_codeY = 15;
    QString m_code, m_des, m_kind;
};
