#pragma once
#include "ui/LTBaseView.h"

#include <functional>

class LTPushButton;
class WQImageView;
class WQTextField;

// The rounded one-line search box: an input, a magnifier at the right end and a clear button beside
// it. It removes special characters from what is typed, reports the text at every change and tells
// the owner when editing begins and ends, on Return and when the text is cleared.
class WQSearchBar final : public LTBaseView {
    Q_OBJECT
public:
    explicit WQSearchBar(const QRectF& frame, QWidget* parent = nullptr);

    bool isEdit = false;
    WQTextField* txf = nullptr;
    quint64 typ = 0;
    QString placeholder;
    QString text;
    std::function<void(const QString&)> textChangeAction;
    std::function<void()> enterAction;
    // The up (true) or down arrow pressed in the field.
    std::function<void(bool up)> arrowAction;
    std::function<void()> clearAction;
    std::function<void()> beginEditBlock;
    std::function<void()> clickSearchIconBlock;
    WQImageView* searchIcon = nullptr;
    LTPushButton* searchClearBtn = nullptr;

    void setPlaceholder(const QString& text);
    // The box's width at which `shown` (what is typed, or the placeholder) shows whole in its field:
    // the text, the field's margins, its right view and the magnifier's end.
    double widthToShow(const QString& shown) const;
    void setText(const QString& text);
    void setTyp(quint64 type) { typ = type; }
    void searchBarPlaceHoderConfig();
    void beginEdit();
    void searchBtnConfig();
    void searchRightBtnAction();
    void changeLanguage() override;
    void changeThemeColor() override;
    void changeTheme_MarketAlert();

    // The input's editing events.
    void controlTextDidChange();
    void controlTextDidEndEditing();
    // Return and Shift+Return; true when handled here.
    bool doCommandBySelector(const QString& command, bool shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createView();
    void layoutViews();
};
