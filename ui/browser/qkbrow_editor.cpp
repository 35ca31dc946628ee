// The cell-editor mode of a record list (typing values straight into the cells), the edit of the
// data grid with its save and reset, and the event handlers the displays hang on their grids.
#include "ui/browser/qkbrow.h"

#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/grids.h"
#include "storage/db_base.h"
#include "ui/widgets/qk_mousedbgrid.h"

namespace {
void Trace(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, 0);
}
// The warning before the first switch-on is shown once per run, whichever list switches first.
bool g_warnungOffen = true;

bool ImEdit(TDataSet* q) { return q && (q->State() == dsEdit || q->State() == dsInsert); }

// The current row's "hrowID", 0 without one.
Integer ZeilenID(TDataSet* q) {
    if (!q || !q->Active() || q->IsEmpty()) return 0;
    TField* f = q->FindField(u"hrowID");
    return f && !f->IsNull() ? static_cast<Integer>(f->AsLargeInt()) : 0;
}

String FeldText(TDataSet* q, const String& name) {
    if (!q || !q->Active() || name.empty()) return {};
    TField* f = q->FindField(name);
    return f ? f->AsString() : String();
}
}  // namespace

namespace kv::detail {
void SetzeEditorWarnung(bool offen) { g_warnungOffen = offen; }
}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------
// The data grid's part

void TqkBrowDBGridCtrl::UmschaltungEditMode(bool anaus) {
    if (!Grid) return;
    TEdit* e = Owner->EditorModusEdit_;
    const TDBGridOptions o = Grid->Options();
    if (anaus) {
        // The grid's own editor stays off: what it posts would bypass the table's record.
        Grid->SetOptions((o & ~(dgRowSelect | dgEditing)) | dgAlwaysShowEditor);
        if (e) e->SetVisible(true);
        TField* f = Grid->SelectedField();
        Owner->EditorModusEditFieldname = f ? f->FieldName() : String();
        // The query stays in browse state: a row left in edit state would be posted by the next
        // move of the grid, behind the back of the table's record.
        if (e) e->SetText(u"");
        if (e) e->SetText(FeldText(query_.get(), Owner->EditorModusEditFieldname));
        return;
    }
    // A pending edit is cancelled, never posted; a changed value was saved by the list before.
    if (ImEdit(query_.get())) {
        statechangenichtbeachten = true;
        query_->Cancel();
        statechangenichtbeachten = false;
    }
    Grid->SetOptions((o & ~(dgEditing | dgAlwaysShowEditor)) | dgRowSelect);
    if (e) e->SetVisible(false);
    refresh_Position(true);
}

// ---------------------------------------------------------------------------------------------
// The mode

bool TqkBrow::GetEditorModus() { return AktiveAnzeige()->GetEditorModus(); }

void TqkBrow::SetEditorModus(bool Value) {
    if (!btnFooterEdit) AnpassungPanels();
    if (!btnFooterEdit) return;
    const bool an = GetEditorModus();
    if (an && !Value) {
        btnFooterEdit->Click();
        btnFooterEdit->SetDown(false);
        btnFooterEdit->Invalidate();
    } else if (Value && !an) {
        btnFooterEdit->Click();
        btnFooterEdit->SetDown(true);
        btnFooterEdit->Invalidate();
    }
}

void TqkBrow::EditorModusOnClick(TObject*) {
    if (GetEditorModus()) {
        if (getBrowTyp() == eBrowTypStringgrid) {
            UpdateBrowserScreen();
            if (dbFeld) dbFeld->Erste(1, eDBLimit1, u"");
            iAktueller();
            const Integer ref = GetCurrentDatRef();
            BrowStringGridCtrl->UmschaltungEditMode(false);
            ChangebrLayout(ebrLayoutLang, 1, ref, false);
        } else {
            // What the edit holds goes through the owner's save first.
            if (getBrowTyp() == eBrowTypDBGrid && EditorModusEdit_ && EditorModusEdit_->Visible()) EditorModusEditSave(false);
            AktiveAnzeige()->UmschaltungEditMode(false);
        }
        return;
    }
    if (g_warnungOffen) {
        Messages().qkWeiter(u"", Uebersetze(u"Direkteingabe"),
                            Uebersetze(u"Bei Eingabe direkt in die Tabellenfelder führt das Programm keine Überprüfungen auf "
                                       u"Fehleingaben durch."),
                            false);
        g_warnungOffen = false;
    }
    ChangebrLayout(ebrLayoutLang, 2, 0, false);
    if (getBrowTyp() != eBrowTypStringgrid) {
        AktiveAnzeige()->UmschaltungEditMode(true);
        return;
    }
    BrowStringGridCtrl->UmschaltungEditMode(true);
    TStringGrid* g = BrowStringGridCtrl->Grid;
    if (!g) return;
    Integer spalte = 0;
    if (OnBrowTextSelectCell)
        for (Integer c = 0; c <= 50; ++c)
            if (OnBrowTextSelectCell(g, c, 0, oStrings->trim(g->Cells(c, 0)))) {
                spalte = c;
                break;
            }
    if (spalte < g->ColCount()) g->SetCol(spalte);
}

// ---------------------------------------------------------------------------------------------
// The edit of the data grid

void TqkBrow::EditorModusEditSave(bool refresh) {
    TDataSet* q = GetDataSet();
    if (!q || !q->Active() || !EditorModusEdit_) return;
    if (ZeilenID(q) != EditorModusEdit_->Tag()) return;
    const String wert = EditorModusEdit_->Text();
    if (FeldText(q, EditorModusEditFieldname) == wert) return;
    BrowDBGridCtrl->statechangenichtbeachten = true;
    auto ende = [&] { BrowDBGridCtrl->statechangenichtbeachten = false; };
    try {
        // The grid shows the new text while the owner stores it through its table object; the
        // query's row itself is never posted.
        if (TField* f = q->FindField(EditorModusEditFieldname)) {
            q->Edit();
            f->SetAsString(wert);
        }
        if (OnBrowEditorModusSave) OnBrowEditorModusSave(BrowDBGridCtrl->Grid, EditorModusEditFieldname, wert);
        if (ImEdit(q)) q->Cancel();
        if (refresh) BrowDBGridCtrl->refresh_Position(true);
    } catch (const std::exception& e) {
        // The query's edit is dropped; the stored record is what the owner's save left.
        ProtokolliereAusnahme(u"TqkBrow.EditorModusEditSave", Utf8ToString(e.what()));
        if (ImEdit(q)) q->Cancel();
    }
    ende();
}

void TqkBrow::EditorModusEditReset() {
    if (!EditorModusEdit_) return;
    EditorModusEdit_->SetText(u"");
    EditorModusEdit_->SetText(FeldText(GetDataSet(), EditorModusEditFieldname));
}

// The edit takes the row it edits; the query itself is not put into edit state (see
// UmschaltungEditMode).
void TqkBrow::EditorModusEditEnter(TObject*) {
    if (EditorModusEdit_) EditorModusEdit_->SetTag(ZeilenID(GetDataSet()));
}

void TqkBrow::EditorModusEditExit(TObject*) {
    if (GetEditorModus()) EditorModusEditSave(false);
}

void TqkBrow::EditorModusEditOnKeypress(TObject*, Char& Key) {
    if (!GetEditorModus() || !GetDataSet() || !GetDataSet()->Active()) return;
    if (Key == 13) {
        Key = 0;
        EditorModusEditSave(true);
    } else if (Key == 27) {
        Key = 0;
        EditorModusEditReset();
    }
}

void TqkBrow::BrowGridOnCellclick(TColumn*) {
    if (!GetEditorModus() || !BrowDBGridCtrl->Grid || !EditorModusEdit_) return;
    TField* f = BrowDBGridCtrl->Grid->SelectedField();
    EditorModusEditFieldname = f ? f->FieldName() : String();
    EditorModusEdit_->SetText(u"");
    EditorModusEdit_->SetText(FeldText(GetDataSet(), EditorModusEditFieldname));
}

// ---------------------------------------------------------------------------------------------
// Grid events

void TqkBrow::BrowGridOnKeyDown(TObject*, Word& Key, TShiftState Shift) {
    inkeydown = true;
    Trace(u"TqkBrow.BrowGridOnKeyDown " + IntToStr(Key));
    KeyDown(Key, Shift);
}

void TqkBrow::BrowGridOnKeyUp(TObject*, Word& Key, TShiftState) {
    inkeydown = false;
    Trace(u"TqkBrow.BrowGridOnKeyUp " + IntToStr(Key));
}

void TqkBrow::BrowGridOnDoubleClick(TObject*) {
    if (OnBrowDoppelKlick && iAktueller()) OnBrowDoppelKlick();
}

void TqkBrow::BrowGridOnMouseEnter(TObject* Sender) {
    if (OnMouseEnter) OnMouseEnter(Sender);
}

void TqkBrow::BrowGridOnMouseLeave(TObject* Sender) {
    if (kv5layout && (HintLastRowCol.Row != 0 || HintLastRowCol.Col != 0)) {
        if (getBrowTyp() == eBrowTypStringgrid)
            if (TStringGrid* g = BrowStringGridCtrl->Grid) g->Invalidate();
        HintLastRowCol = TbrRowCol{};
    }
    ShowHint(false);
    if (OnMouseLeave) OnMouseLeave(Sender);
}

void TqkBrow::SetRefMode(enumBrowRefMode i) {
    switch (getBrowTyp()) {
    case eBrowTypDBGrid: BrowDBGridCtrl->naechsterRefMode = i; break;
    case eBrowTypListView: BrowListviewCtrl->naechsterRefMode = i; break;
    case eBrowTypDBliste: BrowDBListeCtrl->naechsterRefMode = i; break;
    case eBrowTypStringgrid: break;
    }
}
