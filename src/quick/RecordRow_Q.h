#pragma once
#include "ui/RowMouseTip.h"
#include "ui/LTBaseTableRow.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>


// What the two quick records rows share: fixed columns of 16-point texts 18 high in a 27-point row,
// an optional image after a column's text, a mark icon and a clock icon placed by the row, a hover
// background, hover tips that go after ten seconds, and the header form (Medium_Title texts, a top
// line). Subclasses fill the cells when they bind and say which tip the pointer is over.
class RecordRow_Q : public LTBaseTableRow {
    Q_OBJECT
public:
    static constexpr double cellH = 27;
    static constexpr double labh = 18;
    static constexpr double laby = (27 - 18) / 2.0;

    struct Column {
        double x;
        double w;
    };
    struct Cell {
        QString text;
        QColor color;
        QString imageAfter;     // day name; "B_" is put in front by night
        double imageDy = 0;     // points down from the label's centre
    };
    struct Icon {
        QString image;
        double x = 0;
        bool shown = false;
        int column = -1;    // the column whose text it follows, shown and hidden with it
    };

    bool isTipCell() const { return m_isTipCell; }
    QString text(int column) const { return m_cells.value(column).text; }
    QColor color(int column) const { return m_cells.value(column).color; }
    QString imageAfter(int column) const { return m_cells.value(column).imageAfter; }
    const Icon& cyIcon() const { return m_cyIcon; }
    bool showTip() const { return m_tip.showing(); }
    bool hovering() const { return m_hover; }
    // The tip for the pointer at x (row coordinates), or none.
    virtual QString tipAtX(double x) const = 0;
    double textWidth(const QString& text) const;
    // The font a cell is drawn in (every cell, header titles too, in the row's font) and its text as
    // drawn, cut with an ellipsis where its column is too narrow.
    QFont cellFont(int column) const;
    QString shownText(int column) const;
    double columnWidth(int column) const { return m_columns.value(column).w; }
    // Both ends excluded, as the tips ask.
    static bool insideX(double x, double left, double width) { return x > left && x < left + width; }
    // Room a header title keeps free before the next column.
    static constexpr double kTitleGap = 6;
    // The columns `base` with each one widened to hold its header title whole in the row's font and
    // the gap, the columns after it moved along by as much.
    static QList<Column> fittedToTitles(const QList<Column>& base, const QStringList& titles);
    // `titles` with the one of `column` replaced by the widest of it and the account kinds' names,
    // so that column holds the name its rows show ("Demo account", "Real account").
    static QStringList withAccountKinds(QStringList titles, int column);
    // How far the columns `fitted` reach beyond the columns `base` they were widened from.
    static double grownBy(const QList<Column>& base, const QList<Column>& fitted);
    // A row kind's columns fitted to its titles (`fittedToTitles`) and the rows' width, measured
    // again only when the language or the row's font has changed since: rows ask at every bind.
    class FittedColumns {
    public:
        FittedColumns(QList<Column> base, double minRowW, std::function<QStringList()> titles);
        const QList<Column>& columns() { return refreshed().columns; }
        double rowW() { return refreshed().rowW; }

    private:
        struct Measured {
            QList<Column> columns;
            double rowW = 0;
        };
        const Measured& refreshed();
        QList<Column> m_base;
        double m_minRowW;
        std::function<QStringList()> m_titles;
        QString m_measuredFor;
        Measured m_measured;
    };
    // How far the columns are scrolled to the left.
    void setOffsetX(double offset);
    double offsetX() const { return m_offset; }
    // The width of the list's visible part, where it differs from the row's own (the header row
    // over a list whose vertical scroller takes room); 0 for the row's own width.
    void setVisibleWidth(double width);
    // Whether a column lies wholly in the visible part at the present scroll: a column the list's
    // edge would cut is left out, title and cells alike, so that no text, date or sum is shown cut.
    bool columnShown(int column) const;

protected:
    RecordRow_Q(QList<Column> columns, double lineW, QWidget* parent);

    void setHeaderTexts(const QStringList& titles);
    // The columns of the language in force and the row's width, which the lines take.
    void setColumns(QList<Column> columns, double lineW);
    void resetCells();
    virtual bool isSelectedRow() const = 0;

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    QList<Column> m_columns;
    QList<Cell> m_cells;
    Icon m_cyIcon;
    Icon m_pipIcon;
    bool m_isTipCell = false;

private:
    double m_lineW;
    double m_offset = 0;
    double m_visibleW = 0;
    bool m_hover = false;
    RowMouseTip m_tip{this};
};
