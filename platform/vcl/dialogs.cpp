// Message boxes and system dialogs over Qt's own (non-native) dialogs, and the test responder.
#include "platform/vcl/dialogs.h"

#include "platform/gfx/printers.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/qt/styles_qt.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/texts.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <algorithm>

using kv::detail::FromQString;
using kv::detail::ToQString;

namespace {

// The single holder of the responder, shared by every dialog below. As a function-local static it
// is built on first use, so code running during static initialisation can already install one; an
// empty function means that none is installed.
TDialogResponder& responder() {
    static TDialogResponder r;
    return r;
}

// Sets the order in which a message box lists its buttons, whatever the order of the flags in the
// mask. A button missing here would get no place in a box and could not be matched by an answer.
const TMsgDlgBtn kButtonOrder[] = {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore,
                                   mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose};

// Expands the mask in table order: mbNo | mbYes gives {mbYes, mbNo}. RunMessageBox uses this list
// for matching answers, for adding buttons and for the fallback default button.
std::vector<TMsgDlgBtn> ButtonsIn(TMsgDlgButtons b) {
    std::vector<TMsgDlgBtn> v;
    for (TMsgDlgBtn x : kButtonOrder)
        if (b & x) v.push_back(x);
    return v;
}

// Drops each ampersand so that captions compare without their accelerator marks: "&Ja" becomes
// "Ja". A doubled "&&" goes as well.
String StripAmp(const String& s) {
    String r;
    for (Char c : s)
        if (c != u'&') r += c;
    return r;
}

// Ignores case as well as ampersands, so an answer "ja" matches the caption "&Ja".
bool SameCaption(const String& a, const String& b) { return AnsiSameText(StripAmp(a), StripAmp(b)); }

// Any one of the tests is enough, so a caption meaning cancel wins over a different Result. The
// two fixed words are accepted beside the current caption, so an answer need not follow the
// language that VclText delivers.
bool IsCancelAnswer(const TDialogAnswer& a) {
    return a.Result == mrCancel || SameCaption(a.Button, u"Cancel") || SameCaption(a.Button, u"Abbrechen") ||
           SameCaption(a.Button, ButtonCaption(mbCancel));
}

// The result when a box ends without one of its buttons being chosen, taken from the mildest
// button present: Yes/No gives mrNo, Yes/No/Cancel gives mrCancel, OK alone gives mrOk. With none
// of the three it is mrCancel, although the box has no such button.
TModalResult CancelResultOf(TMsgDlgButtons b) {
    if (b & mbCancel) return mrCancel;
    if (b & mbNo) return mrNo;
    if (b & mbOK) return mrOk;
    return mrCancel;
}

String CaptionOf(TMsgDlgType t) {
    switch (t) {
    case mtWarning: return kv::VclText(u"Warnung");
    case mtError: return kv::VclText(u"Fehler");
    case mtInformation: return kv::VclText(u"Information");
    case mtConfirmation: return kv::VclText(u"Bestätigung");
    default: return Application && !Application->Title().empty() ? Application->Title() : String(u"korvane");
    }
}

// Turns one filter pair into Qt's form, where the patterns stand in brackets separated by spaces:
// "Text" with "*.txt;*.log" becomes "Text (*.txt *.log)".
QString QtFilterOf(const String& name, const String& mask) {
    QString m = ToQString(mask);
    QStringList pats = m.split(u';', Qt::SkipEmptyParts);
    for (QString& p : pats) {
        p = p.trimmed();
        // In Qt "*.*" matches only names that contain a dot; "*" also shows files without an
        // extension.
        if (p == QStringLiteral("*.*")) p = QStringLiteral("*");
    }
    QString joined = pats.join(u' ');
    QString n = ToQString(name);
    // A name that already ends in the same bracketed list is kept, so "Text (*.txt)" with "*.txt"
    // does not show its pattern twice.
    if (n.endsWith(u'(' + joined + u')')) return n;
    return n + QStringLiteral(" (") + joined + u')';
}

// Looks at the last path component only, so the dot in "v1.2/report" does not count. Any dot in
// the name itself does, including a leading or trailing one.
bool HasExtension(const QString& path) {
    QString file = QFileInfo(path).fileName();
    return file.contains(u'.');
}

}  // namespace

// Hands back the previous responder so that the caller can put it back afterwards; passing an
// empty function removes the current one. The old value has to be moved out before the slot is
// overwritten.
TDialogResponder SetDialogResponder(TDialogResponder r) {
    TDialogResponder old = std::move(responder());
    responder() = std::move(r);
    return old;
}

bool DialogResponderInstalled() { return static_cast<bool>(responder()); }

// mbHelp has no modal result and falls to mrNone, so RunMessageBox can recognise a Help answer
// only by its caption.
TModalResult ModalResultOf(TMsgDlgBtn b) {
    switch (b) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbClose: return mrClose;
    default: return mrNone;
    }
}

// The German literals are what VclText is given to look up. mbCancel and mbAbort differ here only
// by the ampersand, which SameCaption ignores; an answer "Abbrechen" to a box with both therefore
// picks mbCancel, the earlier one in kButtonOrder.
String ButtonCaption(TMsgDlgBtn b) {
    const char16_t* t = nullptr;
    switch (b) {
    case mbYes: t = u"&Ja"; break;
    case mbNo: t = u"&Nein"; break;
    case mbOK: t = u"OK"; break;
    case mbCancel: t = u"Abbrechen"; break;
    case mbAbort: t = u"&Abbrechen"; break;
    case mbRetry: t = u"&Wiederholen"; break;
    case mbIgnore: t = u"&Ignorieren"; break;
    case mbAll: t = u"&Alle"; break;
    case mbNoToAll: t = u"N&ein für alle"; break;
    case mbYesToAll: t = u"J&a für alle"; break;
    case mbHelp: t = u"&Hilfe"; break;
    case mbClose: t = u"&Schließen"; break;
    default: return {};
    }
    return kv::VclText(t);
}

namespace {

// All message functions end here. The responder is asked first, and the Qt box appears only if
// there is none or it leaves the request unanswered. Both ways return the result of a button in
// the box or the cancel result.
Integer RunMessageBox(const String& caption, const String& msg, TMsgDlgType type, TMsgDlgButtons buttons,
                      Integer helpCtx, Integer x, Integer y, TMsgDlgBtn def) {
    // An empty mask still needs a button to end the box, so it becomes a plain OK box.
    if (buttons == 0) buttons = mbOK;
    std::vector<TMsgDlgBtn> list = ButtonsIn(buttons);
    TModalResult cancel = CancelResultOf(buttons);
    if (responder()) {
        TDialogRequest req;
        req.Kind = dkMessage;
        req.Caption = caption;
        req.Text = msg;
        req.DlgType = type;
        req.Buttons = buttons;
        TDialogAnswer a = responder()(req);
        if (a.Answered) {
            for (TMsgDlgBtn b : list) {
                TModalResult r = ModalResultOf(b);
                // A given Result decides alone; the caption is compared only when Result is
                // mrNone. Results are checked against the buttons the box really has, so mrOk sent
                // to a Yes/No box matches nothing and ends as mrNo.
                if ((a.Result != mrNone && a.Result == r) ||
                    (a.Result == mrNone && !a.Button.empty() && SameCaption(a.Button, ButtonCaption(b)))) {
                    if (b == mbHelp && Application) Application->HelpContext(helpCtx);
                    return r;
                }
            }
            return cancel;
        }
    }
    kv::detail::EnsureQtApp();
    QMessageBox box;
    box.setWindowTitle(ToQString(caption));
    box.setText(ToQString(msg));
    switch (type) {
    case mtWarning: box.setIcon(QMessageBox::Warning); break;
    case mtError: box.setIcon(QMessageBox::Critical); break;
    case mtInformation: box.setIcon(QMessageBox::Information); break;
    case mtConfirmation: box.setIcon(QMessageBox::Question); break;
    default: break;
    }
    // Without a wanted default, OK is preferred, then Yes, then the first button in table order,
    // which for Abort/Retry/Ignore is Abort.
    if (def == 0) def = (buttons & mbOK) ? mbOK : (buttons & mbYes) ? mbYes : list.front();
    // The buttons are custom ones, so the clicked one is identified by its pointer and translated
    // back through this map.
    std::vector<std::pair<QAbstractButton*, TMsgDlgBtn>> map;
    for (TMsgDlgBtn b : list) {
        // One common role for all buttons gives Qt no roles to group them by or to derive an
        // escape button from, which is why the escape button is named explicitly below.
        QPushButton* pb = box.addButton(ToQString(ButtonCaption(b)), QMessageBox::ActionRole);
        map.emplace_back(pb, b);
        if (b == def) box.setDefaultButton(pb);
        // Escape and the window's close button act like the button carrying the cancel result; in
        // an OK-only box that is OK itself. If no button carries it, none is set.
        if (ModalResultOf(b) == cancel) box.setEscapeButton(pb);
    }
    // A negative coordinate leaves the placing to Qt; MessageDlg and ShowMessage pass -1 for both.
    if (x >= 0 && y >= 0) box.move(x, y);
    Application->EnterModal();
    box.exec();
    Application->LeaveModal();
    QAbstractButton* clicked = box.clickedButton();
    for (auto& [pb, b] : map)
        if (pb == clicked) {
            if (b == mbHelp && Application) Application->HelpContext(helpCtx);
            return ModalResultOf(b);
        }
    // Reached when the box was closed without a button from the map.
    return cancel;
}

}  // namespace

Integer MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, Integer HelpCtx,
                   TMsgDlgBtn DefaultButton) {
    return RunMessageBox(CaptionOf(DlgType), Msg, DlgType, Buttons, HelpCtx, -1, -1, DefaultButton);
}

Integer MessageDlgPos(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, Integer HelpCtx,
                      Integer X, Integer Y, TMsgDlgBtn DefaultButton) {
    return RunMessageBox(CaptionOf(DlgType), Msg, DlgType, Buttons, HelpCtx, X, Y, DefaultButton);
}

// Uses the same path as MessageDlg, so a responder sees an ordinary dkMessage request, of type
// mtCustom and with OK as its only button. The result is dropped.
void ShowMessage(const String& Msg) { RunMessageBox(CaptionOf(mtCustom), Msg, mtCustom, mbOK, 0, -1, -1, mbOK); }

// Value is both the initial text and the result, and it changes only when true is returned. An
// answered request that is not a cancel counts as input even when its Value is empty, so the text
// can be cleared this way.
bool InputQuery(const String& ACaption, const String& APrompt, String& Value) {
    if (responder()) {
        TDialogRequest req;
        req.Kind = dkInput;
        req.Caption = ACaption;
        req.Text = APrompt;
        req.Value = Value;
        TDialogAnswer a = responder()(req);
        if (a.Answered) {
            if (IsCancelAnswer(a)) return false;
            Value = a.Value;
            return true;
        }
    }
    kv::detail::EnsureQtApp();
    QInputDialog dlg;
    dlg.setWindowTitle(ToQString(ACaption));
    dlg.setLabelText(ToQString(APrompt));
    dlg.setTextValue(ToQString(Value));
    Application->EnterModal();
    int r = dlg.exec();
    Application->LeaveModal();
    if (r != QDialog::Accepted) return false;
    Value = FromQString(dlg.textValue());
    return true;
}

// Returns the default on cancel, so the caller cannot tell a cancel from an accepted default;
// InputQuery keeps the two apart.
String InputBox(const String& ACaption, const String& APrompt, const String& ADefault) {
    String v = ADefault;
    return InputQuery(ACaption, APrompt, v) ? v : ADefault;
}

// ---------------------------------------------------------------------------------------------
// File dialogs

std::vector<std::pair<String, String>> ParseDialogFilter(const String& filter) {
    std::vector<std::pair<String, String>> out;
    // Splits at every bar first and pairs the pieces afterwards: "Text|*.txt|All|*.*" gives four
    // pieces and the pairs (Text, *.txt) and (All, *.*).
    std::vector<String> parts;
    String cur;
    for (Char c : filter) {
        if (c == u'|') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last piece has no bar after it and is added here, even if empty, once there was any bar.
    // An empty filter yields no pieces and so no pairs.
    if (!cur.empty() || !parts.empty()) parts.push_back(cur);
    // Steps by two; a name at the end without a mask gets an empty one.
    for (size_t i = 0; i < parts.size(); i += 2)
        out.emplace_back(parts[i], i + 1 < parts.size() ? parts[i + 1] : String());
    // A closing bar, as in "Text|*.txt|", leaves a third, empty piece and thus a pair of two empty
    // strings, which is removed here. Empty pairs further forward stay, so later filters keep
    // their index.
    if (!out.empty() && out.back().first.empty() && out.back().second.empty()) out.pop_back();
    return out;
}

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner), files_(std::make_unique<TStringList>()) {}
TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() { return DoExecute(false); }
bool TSaveDialog::Execute() { return DoExecute(true); }

// Works in three stages: collect names from the responder or from Qt's dialog, check them against
// the options, then store them. The object's fields are written only in the last stage, so each
// return of false leaves the earlier file names and filter index in place.
bool TOpenDialog::DoExecute(bool save) {
    std::vector<QString> chosen;
    Integer chosenFilter = 0;
    bool answered = false;
    QString startDir = ToQString(initialDir_);
    if (responder()) {
        TDialogRequest req;
        req.Kind = save ? dkSaveFile : dkOpenFile;
        req.Caption = title_;
        req.Value = fileName_;
        req.Filter = filter_;
        req.FilterIndex = filterIndex_;
        req.InitialDir = initialDir_;
        req.Options = options_;
        TDialogAnswer a = responder()(req);
        if (a.Answered) {
            answered = true;
            if (IsCancelAnswer(a)) return false;
            // The list of files takes precedence; Value is the short form for a single name. An
            // answer with neither counts as a cancel.
            if (!a.Files.empty()) {
                for (const String& f : a.Files) chosen.push_back(ToQString(f));
            } else if (!a.Value.empty()) {
                chosen.push_back(ToQString(a.Value));
            }
            if (chosen.empty()) return false;
            chosenFilter = a.FilterIndex;
            // A name typed without folder lies in the start folder.
            QDir base(startDir.isEmpty() ? QDir::currentPath() : startDir);
            for (QString& f : chosen) {
                if (QFileInfo(f).isRelative()) f = base.filePath(f);
                // Added only to names without any dot: with the default "txt", "report" becomes
                // "report.txt" while "report.v2" stays. The Qt dialog gets the same extension as
                // its default suffix further down.
                if (!defaultExt_.empty() && !HasExtension(f)) f += u'.' + ToQString(defaultExt_);
            }
        }
    }
    if (!answered) {
        kv::detail::EnsureQtApp();
        QFileDialog dlg;
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (save)
            dlg.setFileMode(QFileDialog::AnyFile);
        else if (options_ & ofAllowMultiSelect)
            dlg.setFileMode(QFileDialog::ExistingFiles);
        else if (options_ & ofFileMustExist)
            dlg.setFileMode(QFileDialog::ExistingFile);
        else
            dlg.setFileMode(QFileDialog::AnyFile);
        // Qt asks before overwriting unless told not to, so the option is passed on in the
        // negative. With the prompt wanted, Qt asks inside its dialog and the check further down
        // is skipped.
        if (save && !(options_ & ofOverwritePrompt)) dlg.setOption(QFileDialog::DontConfirmOverwrite);
        QStringList filters;
        for (auto& [name, mask] : ParseDialogFilter(filter_)) filters << QtFilterOf(name, mask);
        if (!filters.isEmpty()) {
            dlg.setNameFilters(filters);
            // FilterIndex counts from 1, the Qt list from 0; an index outside the list leaves Qt's
            // own selection.
            if (filterIndex_ >= 1 && filterIndex_ <= filters.size()) dlg.selectNameFilter(filters[filterIndex_ - 1]);
        }
        if (!startDir.isEmpty()) dlg.setDirectory(startDir);
        if (!fileName_.empty()) dlg.selectFile(ToQString(fileName_));
        if (!defaultExt_.empty()) dlg.setDefaultSuffix(ToQString(defaultExt_));
        dlg.setWindowTitle(title_.empty() ? (save ? QStringLiteral("Save As") : QStringLiteral("Open")) : ToQString(title_));
        kv::detail::PrepareSystemDialog(&dlg);
        Application->EnterModal();
        int r = dlg.exec();
        Application->LeaveModal();
        if (r != QDialog::Accepted) return false;
        for (const QString& f : dlg.selectedFiles()) chosen.push_back(f);
        if (chosen.empty()) return false;
        // Back to counting from 1. If the selected filter is not in the list, indexOf gives -1 and
        // the sum is 0, which keeps the old filterIndex_ below.
        chosenFilter = Integer(filters.indexOf(dlg.selectedNameFilter())) + 1;
    }
    // The checks the options ask for (the native dialog does them itself; answers from the
    // responder get them here).
    for (const QString& f : chosen) {
        QFileInfo fi(f);
        // The messages in this loop go through MessageDlg, so a responder that answered the file
        // request may be asked again, with dkMessage, during the same Execute. A failed check ends
        // the dialog instead of showing it again.
        if ((options_ & ofPathMustExist) && !fi.absoluteDir().exists()) {
            MessageDlg(FromQString(fi.absolutePath()) + kv::VclText(u"\nDer Pfad existiert nicht.\nPrüfen Sie den Pfad und versuchen Sie es erneut."),
                       mtWarning, mbOK, 0);
            return false;
        }
        if (!save && (options_ & ofFileMustExist) && !fi.exists()) {
            MessageDlg(FromQString(f) + kv::VclText(u"\nDatei nicht gefunden.\nPrüfen Sie den Dateinamen und versuchen Sie es erneut."), mtWarning, mbOK, 0);
            return false;
        }
        // Only for answers from the responder, since Qt's dialog has already asked its user.
        // Anything but Yes gives up the whole selection, not just this file.
        if (save && answered && (options_ & ofOverwritePrompt) && fi.exists()) {
            if (MessageDlg(FromQString(f) + kv::VclText(u" ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?"), mtWarning, mbYesNo, 0) != mrYes)
                return false;
        }
    }
    files_->Clear();
    for (const QString& f : chosen) files_->Add(FromQString(QDir::toNativeSeparators(f)));
    // The first file doubles as the single file name. There is at least one, because both ways of
    // collecting return early on an empty list.
    fileName_ = files_->Get(0);
    if (chosenFilter > 0) filterIndex_ = chosenFilter;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Folder, font and colour

bool SelectDirectory(const String& Caption, const String& Root, String& Directory) {
    // Directory is the folder proposed and, on success only, the folder chosen. Root merely serves
    // as the starting place; it does not confine the choice to folders below it.
    QString chosen;
    bool answered = false;
    if (responder()) {
        TDialogRequest req;
        req.Kind = dkFolder;
        req.Caption = Caption;
        req.Value = Directory;
        req.InitialDir = Root;
        TDialogAnswer a = responder()(req);
        if (a.Answered) {
            answered = true;
            if (IsCancelAnswer(a) || a.Value.empty()) return false;
            chosen = ToQString(a.Value);
            // An answer has to name an existing folder; otherwise the call ends like a cancel and
            // no dialog is shown instead.
            if (!QFileInfo(chosen).isDir()) return false;
        }
    }
    if (!answered) {
        kv::detail::EnsureQtApp();
        QString start = ToQString(Directory.empty() ? Root : Directory);
        Application->EnterModal();
        chosen = QFileDialog::getExistingDirectory(nullptr, ToQString(Caption), start,
                                                   QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
        Application->LeaveModal();
        if (chosen.isEmpty()) return false;
    }
    // Removes redundant separators and resolves "." and "..", so "/a/b/../c/" is stored as "/a/c",
    // before the separators are made native.
    chosen = QDir::cleanPath(chosen);
    Directory = FromQString(QDir::toNativeSeparators(chosen));
    return true;
}

TFontDialog::TFontDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TFontDialog::Execute() {
    if (responder()) {
        TDialogRequest req;
        req.Kind = dkFont;
        req.FontName = font_.Name();
        req.FontSize = font_.Size();
        req.Color = font_.Color();
        TDialogAnswer a = responder()(req);
        if (a.Answered) {
            if (IsCancelAnswer(a)) return false;
            // An empty name or a size of 0 keeps the present value, but the style is taken as it
            // is: an answer has to repeat the styles that should stay. The colour counts only with
            // fdEffects.
            if (!a.FontName.empty()) font_.SetName(a.FontName);
            if (a.FontSize > 0) font_.SetSize(a.FontSize);
            font_.SetStyle(a.FontStyle);
            if (options_ & fdEffects) font_.SetColor(a.FontColor);
            return true;
        }
    }
    kv::detail::EnsureQtApp();
    bool ok = false;
    QFont initial = kv::gfx::ToQFont(font_);
    // Qt accepts only point sizes above zero, so smaller values are raised to 1 for the dialog;
    // font_ itself is not touched here.
    initial.setPointSize(std::max(1, int(font_.Size())));
    QFontDialog dlg(initial);
    dlg.setOption(QFontDialog::DontUseNativeDialog);
    kv::detail::PrepareSystemDialog(&dlg);
    Application->EnterModal();
    ok = dlg.exec() == QDialog::Accepted;
    Application->LeaveModal();
    QFont f = dlg.selectedFont();
    if (!ok) return false;
    font_.SetName(FromQString(f.family()));
    // Qt reports -1 for a font whose size was set in pixels; the old size is then kept.
    if (f.pointSize() > 0) font_.SetSize(f.pointSize());
    // Built up from nothing so that styles switched off in the dialog disappear. The colour is
    // left alone on this path.
    TFontStyles st = 0;
    if (f.bold()) st |= fsBold;
    if (f.italic()) st |= fsItalic;
    if (f.underline()) st |= fsUnderline;
    if (f.strikeOut()) st |= fsStrikeOut;
    font_.SetStyle(st);
    return true;
}

TColorDialog::TColorDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TColorDialog::Execute() {
    if (responder()) {
        TDialogRequest req;
        req.Kind = dkColor;
        req.Color = color_;
        TDialogAnswer a = responder()(req);
        if (a.Answered) {
            if (IsCancelAnswer(a)) return false;
            color_ = a.Color;
            return true;
        }
    }
    kv::detail::EnsureQtApp();
    QColorDialog dlg(kv::gfx::ToQColor(color_));
    dlg.setOption(QColorDialog::DontUseNativeDialog);
    kv::detail::PrepareSystemDialog(&dlg);
    Application->EnterModal();
    bool ok = dlg.exec() == QDialog::Accepted;
    Application->LeaveModal();
    QColor c = dlg.selectedColor();
    // Qt returns an invalid colour when none was selected, so color_ is overwritten only after an
    // accepted, valid choice.
    if (!ok || !c.isValid()) return false;
    color_ = kv::gfx::FromQColor(c);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Modal forms through the responder

namespace kv::detail {

// Lets the responder operate a form: by clicking the control with the given caption or, if none is
// named or found, by setting the modal result. Without an answer the form is left untouched.
void RespondToModalForm(TCustomForm* form) {
    if (!responder()) return;
    TDialogRequest req;
    req.Kind = dkForm;
    req.Caption = form->Caption();
    req.Form = form;
    TDialogAnswer a = responder()(req);
    if (!a.Answered) return;
    if (!a.Button.empty()) {
        // Searches depth first in control order, going down into a container before its next
        // sibling, and the first match wins. It is a std::function because the lambda has to call
        // itself by name.
        std::function<TControl*(TWinControl*)> find = [&](TWinControl* p) -> TControl* {
            for (Integer i = 0; i < p->ControlCount(); ++i) {
                TControl* c = p->Controls(i);
                // Graphic controls count as well as buttons, since they too can be clicked; other
                // controls with the same caption, such as a panel, are passed over but still
                // searched.
                if ((dynamic_cast<TButton*>(c) || dynamic_cast<TGraphicControl*>(c)) && SameCaption(c->Caption(), a.Button))
                    return c;
                if (auto* wc = dynamic_cast<TWinControl*>(c))
                    if (TControl* r = find(wc)) return r;
            }
            return nullptr;
        };
        if (TControl* b = find(form)) {
            // Runs the control's own click handling and leaves the modal result to it; the Result
            // in the answer is then ignored.
            b->Click();
            return;
        }
    }
    if (a.Result != mrNone) form->SetModalResult(a.Result);
}

// The return value tells whether the request was answered, chosen what was picked. True with a
// null chosen means answered without a pick: a cancel, an empty caption or a path that leads to no
// usable item.
bool RespondToMenu(TPopupMenu* menu, TMenuItem*& chosen) {
    chosen = nullptr;
    if (!responder()) return false;
    TDialogRequest req;
    req.Kind = dkMenu;
    req.Menu = menu;
    TDialogAnswer a = responder()(req);
    if (!a.Answered) return false;
    if (a.Button.empty() || IsCancelAnswer(a)) return true;
    TMenuItem* at = &menu->Items();
    String rest = a.Button;
    while (at) {
        // Button is a path of captions divided by bars. "File|Open" first finds "File" among the
        // top items, then goes on with the rest, "Open", among the items of "File".
        auto bar = rest.find(u'|');
        String part = bar == String::npos ? rest : rest.substr(0, bar);
        TMenuItem* next = at->Find(part);
        if (!next || !next->Visible()) return true;
        if (bar == String::npos) {
            // Only an end item can be picked; a separator line or an item that opens a submenu
            // leaves chosen null.
            if (!next->IsLine() && next->Count() == 0) chosen = next;
            return true;
        }
        at = next;
        rest = rest.substr(bar + 1);
    }
    return true;
}

}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------
// Printer dialogs

namespace {

// Carries the outcome of a printer dialog to ApplyChoice. The initial values mean "not given":
// orientation is 0 for portrait, 1 for landscape and otherwise unchanged, and 0 copies or a first
// page of 0 sets nothing.
struct PrinterChoice {
    String printer;  // empty: the current one
    String pdfFile;  // the PDF printer's file, when given
    Integer orientation = -1;
    Integer copies = 0;
    Integer fromPage = 0, toPage = 0;
};

// Compares names exactly, including case; -1 means that there is no such printer.
Integer IndexOfPrinter(const String& name) {
    std::vector<String> list = Printer().Printers();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return Integer(i);
    return -1;
}

// Makes the choice the printer's settings; false (nothing changed) for a printer that is not there.
bool ApplyChoice(const PrinterChoice& c) {
    TPrinter& p = Printer();
    if (!c.printer.empty()) {
        Integer i = IndexOfPrinter(c.printer);
        if (i < 0) return false;
        // The printer has to be switched before the lines below, because PrinterName() then refers
        // to the new one and decides whether the PDF file name applies.
        p.SetPrinterIndex(i);
    }
    if (p.PrinterName() == TPrinter::PdfPrinterName() && !c.pdfFile.empty()) p.SetPdfFileName(c.pdfFile);
    if (c.orientation == 0) p.SetOrientation(poPortrait);
    if (c.orientation == 1) p.SetOrientation(poLandscape);
    if (c.copies > 0) p.SetCopies(c.copies);
    return true;
}

// Asks the responder, else shows Qt's print dialog. With `pd` the page range and the print to
// file switch follow its options; without, it is the setup dialog (printer, paper, orientation).
bool RunPrinterDialog(TPrintDialog* pd, PrinterChoice& c) {
    TPrinter& p = Printer();
    // A print dialog's own count comes first if it is above 0; otherwise, and for the setup
    // dialog, the printer's present count is proposed.
    Integer copies = pd && pd->Copies() > 0 ? pd->Copies() : p.Copies();
    if (responder()) {
        TDialogRequest req;
        req.Kind = pd ? dkPrint : dkPrinterSetup;
        req.Value = p.PrinterName();
        req.Printers = p.Printers();
        req.Landscape = p.Orientation() == poLandscape;
        req.Copies = copies;
        if (pd) {
            req.FromPage = pd->FromPage();
            req.ToPage = pd->ToPage();
            req.MinPage = pd->MinPage();
            req.MaxPage = pd->MaxPage();
            req.Options = pd->Options();
        }
        TDialogAnswer a = responder()(req);
        if (a.Answered) {
            if (IsCancelAnswer(a)) return false;
            // Taken over unchecked: ApplyChoice skips values that were not given and rejects an
            // unknown printer, which makes Execute return false.
            c.printer = a.Printer;
            c.pdfFile = a.Value;
            c.orientation = a.Orientation;
            c.copies = a.Copies;
            c.fromPage = a.FromPage;
            c.toPage = a.ToPage;
            return true;
        }
    }
    kv::detail::EnsureQtApp();
    String current = p.PrinterName();
    // The PDF and raster printers are not looked up among the system's printers; for them the Qt
    // printer is set to PDF output with the current PDF file name.
    bool system = current != TPrinter::PdfPrinterName() && current != TPrinter::RasterPrinterName();
    std::unique_ptr<QPrinter> qp;
    if (system) {
        qp = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(ToQString(current)), QPrinter::HighResolution);
    } else {
        qp = std::make_unique<QPrinter>(QPrinter::HighResolution);
        qp->setOutputFormat(QPrinter::PdfFormat);
        qp->setOutputFileName(ToQString(p.PdfFileName()));
    }
    qp->setPageOrientation(p.Orientation() == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    qp->setCopyCount(std::max<int>(1, copies));
    QPrintDialog dlg(qp.get());
    QAbstractPrintDialog::PrintDialogOptions o = QAbstractPrintDialog::PrintShowPageSize;
    if (!pd || !(pd->Options() & poDisablePrintToFile)) o |= QAbstractPrintDialog::PrintToFile;
    if (pd && (pd->Options() & poSelection)) o |= QAbstractPrintDialog::PrintSelection;
    if (pd && (pd->Options() & poPageNums)) {
        o |= QAbstractPrintDialog::PrintPageRange;
        if (pd->MaxPage() > 0) dlg.setMinMax(std::max<int>(1, pd->MinPage()), pd->MaxPage());
        // Keeps the end from lying before the start: from 3 with to 0 is proposed as 3 to 3.
        if (pd->FromPage() > 0) qp->setFromTo(pd->FromPage(), std::max(pd->FromPage(), pd->ToPage()));
    }
    dlg.setOptions(o);
    kv::detail::PrepareSystemDialog(&dlg);
    Application->EnterModal();
    int r = dlg.exec();
    Application->LeaveModal();
    if (r != QDialog::Accepted) return false;
    // The format is read after the dialog because printing to a file may have been chosen there;
    // PDF output is mapped to the PDF printer together with its file.
    if (qp->outputFormat() == QPrinter::PdfFormat) {
        c.printer = TPrinter::PdfPrinterName();
        c.pdfFile = FromQString(qp->outputFileName());
    } else {
        c.printer = FromQString(qp->printerName());
    }
    c.orientation = qp->pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
    c.copies = qp->copyCount();
    // For other ranges fromPage stays 0, which TPrintDialog::Execute treats as all pages.
    if (qp->printRange() == QPrinter::PageRange) {
        c.fromPage = qp->fromPage();
        c.toPage = qp->toPage();
    }
    return true;
}

}  // namespace

TPrinterSetupDialog::TPrinterSetupDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TPrinterSetupDialog::Execute() {
    PrinterChoice c;
    // The short circuit matters: after a cancel the printer's settings are not touched.
    return RunPrinterDialog(nullptr, c) && ApplyChoice(c);
}

TPrintDialog::TPrintDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TPrintDialog::Execute() {
    PrinterChoice c;
    if (!RunPrinterDialog(this, c) || !ApplyChoice(c)) return false;
    // Read back from the printer, since an answer with 0 copies leaves the count there unchanged.
    copies_ = Printer().Copies();
    if (c.fromPage > 0 && (options_ & poPageNums)) {
        Integer from = c.fromPage, to = std::max(c.toPage, c.fromPage);
        if (maxPage_ > 0) {
            // Brings the range within the limits: with pages 1 to 10, an answer of 8 to 20 becomes
            // 8 to 10 and 12 to 15 becomes 10 to 10. The end is limited by the corrected start, so
            // the range never runs backwards. Without a maximum page no limits apply.
            from = std::clamp(from, std::max<Integer>(1, minPage_), maxPage_);
            to = std::clamp(to, from, maxPage_);
        }
        fromPage_ = from;
        toPage_ = to;
        printRange_ = prPageNums;
    } else {
        // fromPage_ and toPage_ keep their earlier values here, so callers must look at the print
        // range before using them.
        printRange_ = prAllPages;
    }
    return true;
}
