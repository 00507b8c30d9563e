#pragma once
#include "ui/LTBaseView.h"

#include <QStringList>
#include <functional>
#include <optional>

class LTTableView;

// A drop-down list of texts shown under a button: one 27-point row per text, the current one
// marked, as high as its rows (plus 6) up to its largest height, scrolling beyond.
class ChooseStringView final : public LTBaseView {
    Q_OBJECT
public:
    explicit ChooseStringView(const QRectF& frame, QWidget* parent = nullptr);

    std::optional<QStringList> list;
    qint64 curIdx = 0;
    QString curString;
    double maxh = 0;
    bool isSmall = false;
    std::function<void()> chooseStringAction;
    LTTableView* table = nullptr;

    // A missing list (nullopt) is ignored.
    void setList(const std::optional<QStringList>& values);
    double chooseH() const;
    void setCurIdx(qint64 idx);
    void setCurString(const QString& text) { curString = text; }
    void setIsSmall(bool small) { isSmall = small; }
    void setMaxh(double h) { maxh = h; }
    void tapCellWithRow(qint64 row);
    void changeThemeColor() override;
    void configTableFrame();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
