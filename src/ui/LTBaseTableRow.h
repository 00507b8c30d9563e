#pragma once
#include <QRectF>
#include <QString>
#include <QWidget>

#include <any>

// Base of the rows of the client's tables. A list reuses a few rows: when its table asks for the view
// of a row it takes a free row by identifier (or makes one with the table's width and the class's
// height), sets `row` and calls bindData with that row's record. A row subclass fills its subviews in
// bindData and gives its height through its own static cellH.
class LTBaseTableRow : public QWidget {
    Q_OBJECT
public:
    explicit LTBaseTableRow(QWidget* parent = nullptr);
    ~LTBaseTableRow() override;

    static constexpr bool isFlipped() { return true; }
    virtual void bindData(const std::any& data) { Q_UNUSED(data); }
    static double cellH(const std::any&) { return 0.01; }
    static double cellH() { return 0.01; }

    qint64 row() const { return m_row; }
    void setRow(qint64 row) { m_row = row; }
    // The reuse identifier; rows of one identifier are interchangeable.
    QString identifier;
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void drawBackgroundInRect(QPainter& painter, const QRectF& rect);
    virtual void drawSelectionInRect(QPainter& painter, const QRectF& rect);
    virtual void drawRect(QPainter& painter, const QRectF& rect);

private:
    qint64 m_row = -1;
    bool m_selected = false;
};

// The same contract on a plain view; nothing uses it at present.
class LTBaseTableCell : public QWidget {
    Q_OBJECT
public:
    explicit LTBaseTableCell(QWidget* parent = nullptr);
    ~LTBaseTableCell() override;
    static constexpr bool isFlipped() { return true; }
    virtual void bindData(const std::any& data) { Q_UNUSED(data); }
    static double cellH(const std::any&) { return 0; }
};

// A row with the client's selection look: a rounded grey box inset 5.5 points; its background Blue_Title.
class TableRow : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit TableRow(QWidget* parent = nullptr);

protected:
    void drawSelectionInRect(QPainter& painter, const QRectF& rect) override;
    void drawBackgroundInRect(QPainter& painter, const QRectF& rect) override;
};
