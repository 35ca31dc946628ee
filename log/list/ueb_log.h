// TUebZuvuzev: the overview log (form "ueblog", caption "Übernahme LogEintrag"). A modal list of
// the confirmed QSOs of one DXCC entity, on all bands or one, in all mode classes or one, from which
// the DXCC award's automatic entry takes one QSO over. UI thread.
#pragma once

#include "log/list/qso_liste.h"
#include "platform/vcl/stdctrls.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

#include <memory>

class TdbProject;

class TUebZuvuzev : public TqkForm {
public:
    explicit TUebZuvuzev(TComponent* owner);
    ~TUebZuvuzev() override;

    // Fills the window for the entity of the QSO being filled: mode 0 all bands and classes,
    // 1 its band, 2 its mode class, 3 both.
    void InitDaten(Byte modus, enumLbWas was, TdbProject* logbuch, TdbQSO& orig);
    void PreFormDestroy();
    // The heading's class word of an award mode class.
    static String KlassenWort(Byte klasse);

    String AKey;
    enumSchluessel eSchluessel = eKDxccQSLrBCMCDatum;
    Byte Modus = 0;
    enumLbWas eLbWas = eLbDXAW;
    TdbProject* dbProject = nullptr;
    std::unique_ptr<TDatenQSOBrowCtrl> QSOBrowCtrl;
    String origfreq, origmode;
    std::unique_ptr<TdbQSO> dbQSO;
    bool aktiv = false;
    // The take-over found a current row and loaded it into dbQSO.
    bool Gewaehlt = false;

    TqkPaintPanel *Panel2 = nullptr, *panelButtonsKv4 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr;
    TqkBrow* BrowLog = nullptr;
    TqkBitBtn *btnAbbruchallekv4 = nullptr, *btnaendernkv4 = nullptr, *btnabbruchkv4 = nullptr, *btnEndekv4 = nullptr;

private:
    void Uebernehmen();
    void Aendern();
};
