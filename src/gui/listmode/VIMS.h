#pragma once
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "VIMSListClass.h"
#include "controls/MenuHandlerWindow.h"
#include "listmode/ListBox.h"

class VIMSearchCombo;
class VIMSMenus;
class VIMValueList;
class VIMValueCombo;
class VimClass;

// A status line of the spoken list-mode window.
class VIMSLabel : public QLabel, public Label
{
public:
    explicit VIMSLabel(QWidget *parent)
        : QLabel(QStringLiteral("-"), parent)
    {
    }
    void SetText(const QString &text) override { setText(text); }
};

// The parameter display of the window: an empty canvas the controller only hides.
class VIMSCanvas : public QWidget, public ShownControl
{
public:
    using QWidget::QWidget;
    void SetVisible(bool visible) override { setVisible(visible); }
    bool IsVisible() const override { return !isHidden(); }
};

// The window of the spoken list mode, "Vyx for VIM": thirteen level lists, a parameter list, two
// value choosers, a search box and two status lines. It keeps no data and no tree logic: while it
// is open its lists belong to the list-mode controller, which fills, shows and speaks them; the
// window only passes choices on.
class VIMS : public QWidget, public MenuHandlerWindow
{
    Q_OBJECT
public:
    explicit VIMS(QWidget *parent = nullptr);
    ~VIMS() override;

    VIMSListClass *XList(qint64 index) const;
    VIMSListClass *ParList() const { return parList_; }
    VIMSCanvas *ParDSPL() const { return parDspl_; }
    VIMSearchCombo *SearC() const { return searC_; }
    VIMValueList *VIMValL() const { return valL_; }
    VIMValueCombo *VIMValC() const { return valC_; }
    VIMSLabel *StatL() const { return statL_; }
    VIMSLabel *StatV() const { return statV_; }

    // A list of the window, which takes printable keys for its row search, still lets Shift with
    // "+" or "-" step the zone and layer.
    void ListenForSteps(QListWidget &list);
    // A text field of the window leaves the keys of the window's bar to the bar.
    void KeepBarKeys(QComboBox &field);

    void XList_Changed(VIMSListClass *sender);
    void ParList_Changed(VIMSListClass *sender);

    // The window's own bar and the commands it serves (VIMSMenus.cpp).
    VIMSMenus &Menus() const { return *menus_; }
    bool MenuHandler(const QString &itemName) override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Shift with "+" or "-" steps to the next or previous zone and layer.
    static void stepOnKey(const QKeyEvent &event);
    bool isStepper(const QObject *object) const;
    bool isTextField(const QObject *object) const;
    void bind();
    void release();
    void bindChoosers(VimClass &vim);
    void releaseChoosers(VimClass &vim);

    std::array<VIMSListClass *, 13> xList_ {};
    VIMSListClass *parList_ = nullptr;
    VIMSCanvas *parDspl_ = nullptr;
    VIMSearchCombo *searC_ = nullptr;
    VIMValueList *valL_ = nullptr;
    VIMValueCombo *valC_ = nullptr;
    VIMSLabel *statL_ = nullptr;
    VIMSLabel *statV_ = nullptr;
    std::unique_ptr<VIMSMenus> menus_;
    std::vector<const QObject *> steppers_;  // the lists that pass the step keys
    std::vector<const QObject *> textFields_;  // the fields, and their editors, that leave the bar its keys
};

// The single window, created on first use; callers show it.
VIMS &VIMSWindow();
