// Fixture of the import assistant's tests: a text file in a temporary folder, the assistant's
// real window offscreen, driven from the dialog responder by clicks on its buttons, lists and
// grid, and the import setting it works on read back.
#pragma once

#include "exchange/import/feldzuordnung_komplett.h"
#include "exchange/import/import_assistent.h"
#include "exchange/import/text_viewer.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "test_import_fixture.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/qk_edit.h"

namespace kvimport {

// Picks entry i of a list as the user does.
inline void Waehle(TComboBox* c, Integer i) {
    c->SetItemIndex(i);
    c->NativeActivated(i);
}
inline void Waehle(TComboBox* c, const String& text) { Waehle(c, c->Items().IndexOf(text)); }

// A click in the middle of the character in column `spalte` of row 0 of a preview that shows
// column 1 first.
inline void Klick(TQkTextFileViewer* v, Integer spalte, TMouseButton b) {
    Integer x = 0;
    for (Integer c = v->LeftCol(); c < spalte; ++c) x += v->ColWidths(c);
    v->MouseDown(b, 0, x + v->ColWidths(spalte) / 2, v->RowHeights(0) / 2);
}

class AssiTest : public ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        einstellung = std::make_unique<TdbImporteinstellung>(eImporteinstellung, eTreiberSQLite);
        einstellung->Clear();
        antwort = [this](const TDialogRequest& q) { return Antworte(q); };
    }
    void TearDown() override {
        if (einstellung && einstellung->getAutore() > 0) einstellung->Loesche();
        einstellung.reset();
        ImportTest::TearDown();
    }
    TDialogAnswer Antworte(const TDialogRequest& q) {
        TDialogAnswer a;
        a.Result = mrOk;
        if (auto* f = dynamic_cast<TLogEinlesenAssiForm*>(q.Form)) {
            ++fenster;
            if (aktion) aktion(f);
            a.Result = f->ModalResult() == mrNone ? mrCancel : mrNone;
            return a;
        }
        if (auto* f = dynamic_cast<TLogImportFeldzuordnungKomplettForm*>(q.Form)) {
            if (zuordnung) zuordnung(f);
            a.Result = mrNone;
            f->btnOK->Click();
            return a;
        }
        if (auto* f = dynamic_cast<TAchtungForm*>(q.Form)) {
            achtungen.push_back(U8(f->Label2_()->Caption()));
            a.Result = mrNone;
            a.Button = f->qkBitBtn1->Caption();
            return a;
        }
        if (auto* f = dynamic_cast<TMeldungFormBasis*>(q.Form)) {
            // The yes/no question: its heading and text kept, answered by its button.
            fragen.push_back(U8(f->Label1->Caption()) + "|" + U8(f->Label2->Caption()));
            a.Result = mrNone;
            (ja ? f->qkBitBtn1 : f->qkBitBtn2)->Click();
            return a;
        }
        if (q.Kind == dkOpenFile) a.Value = waehleDatei;
        if (q.Kind == dkMessage) {
            fragen.push_back(U8(q.Text));
            a.Result = ja ? mrYes : mrNo;
        }
        return a;
    }
    // One assistant run on the file, on the setting of the fixture.
    bool Assistent(const std::string& inhalt) {
        datei = Datei("assi.txt", inhalt);
        TLogEinlesenAssiCtrl c;
        c.Init(Application, projekt.get(), einstellung.get(), StringToAnsi(datei));
        return c.Execute();
    }
    const TImporteinstellung& E() const { return einstellung->getRecImporteinstellung(); }
    static void Bild(TLogEinlesenAssiForm* f, const String& name) {
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(f, name);
    }
    static std::vector<std::string> Eintraege(TComboBox* c) {
        std::vector<std::string> r;
        for (Integer i = 0; i < c->Items().Count(); ++i) r.push_back(U8(c->Items()[i]));
        return r;
    }

    std::unique_ptr<TdbImporteinstellung> einstellung;
    std::function<void(TLogEinlesenAssiForm*)> aktion;
    std::function<void(TLogImportFeldzuordnungKomplettForm*)> zuordnung;
    std::vector<std::string> fragen;
    String datei, waehleDatei;
    bool ja = false;
    int fenster = 0;
};

}  // namespace kvimport
