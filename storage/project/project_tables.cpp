#include "storage/project/project_tables.h"

#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/credentials.h"
#include "storage/isam/if_driver.h"
#include "storage/project/isam_branch.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_hooks.h"
#include "storage/table_family.h"

#include <cstddef>
#include <cstring>
#include <filesystem>

ToDatProject* oDatProject = nullptr;

void ErzeugeDatProject() {
    if (!IsamZweig().initTreiberIsam) InstalliereIsamZweig();
    if (!oDatProject) oDatProject = new ToDatProject();
}
void FreigebeDatProject() {
    delete oDatProject;
    oDatProject = nullptr;
}

namespace {

TProjectHooks g_hooks;

TProjectHooks& Hooks() { return g_hooks; }

bool NutzeTessaro() { return EinstellungenNutzeTessaro(); }

enumTreiberTyp TSTreiber(enumTreiberTyp t) { return LabelTreiberTyp(t); }

bool IstTSArt(enumProject p) {
    return p == eProjectLabel || p == eProjectLabelVorlage || p == eProjectLabelBsp || p == eProjectLabelNotiz;
}

String Ansi(std::string_view s) { return AnsiToString(s); }

// Clears a password field with the bytes behind its length, so no trace stays in the image.
template <int N>
void Wische(qkstring<N>& q) {
    q.SetLength(0);
    std::memset(q.s, 0, N);
}

void LeereFeld(TRecProject& r, enumProjectPasswort p) {
    switch (p) {
    case ePwEqsl: Wische(r.eqslpasswort_); break;
    case ePwLotw: Wische(r.lotwpasswort_); break;
    case ePwOnlineLog: Wische(r.OnlineLogpasswort_); break;
    case ePwLotwTqsl: Wische(r.lotwtqslpw); break;
    }
}

// The key form of the indexed files (oStrings may be absent in early start-up).
String PadCut(std::string_view s, Byte n) {
    if (oStrings) return oStrings->PadCut(Ansi(s), n, true);
    String t = Ansi(s).substr(0, n);
    t.resize(n, u' ');
    return t;
}
String Link(Integer a) { return oStrings ? oStrings->int2link(a, true) : KeyBytesZuText(kv::detail::ZahlZuKeyStr(a)); }
String Zeichen(char c) { return c == 0 ? String() : Ansi(std::string_view(&c, 1)); }

// Column values of the project records; the passwords never reach the stored image.
void ProjectZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TRecProject*>(buf);
    if (InBuffer) {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), r->autore);
        PasswoerterAuslagern(*r, false);
        return;
    }
    PasswoerterAuslagern(*r);
    for (auto p : {ePwEqsl, ePwLotw, ePwOnlineLog, ePwLotwTqsl}) LeereFeld(*r, p);
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"Name"), Ansi(r->Name.view()));
    F.SetWert(String(u"Bemerkung"), Ansi(r->Bemerkung.view()));
    F.SetWert(String(u"LL_Importdatei"), Ansi(r->LL.ImportDatei.view()));
    Integer n = 0;
    if (!ProjectRecSize(*r, n)) kv::detail::StorageMeldung(Uebersetze(u"Ungültige Blocklänge im Projektsatz!"));
    F.SetWert(String(u"RecSize"), IntToStr(n));
}

void ProjectKv2Zuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TRecProject*>(buf);
    if (InBuffer) {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), r->autore);
        PasswoerterAuslagern(*r, false);
        return;
    }
    PasswoerterAuslagern(*r);
    for (auto p : {ePwEqsl, ePwLotw, ePwOnlineLog, ePwLotwTqsl}) LeereFeld(*r, p);
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"Name"), Ansi(r->Name.view()));
}

void AuswertungZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TAuswertung*>(buf);
    if (InBuffer) {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), r->autore);
        return;
    }
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"Name"), Ansi(r->Name.view()));
    F.SetWert(String(u"Ergebnis"), IntToStr(r->ergebnis));
    F.SetWert(String(u"RefLBProject"), IntToStr(r->RefLBProject));
    F.SetWert(String(u"mark"), Zeichen(r->Mark));
    F.SetWert(String(u"Kennz"), Zeichen(r->Kennz));
    F.SetWert(String(u"Bemerkung"), Ansi(r->Bemerkung.view()));
}

void LabelNotizZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TRecLabelNotiz*>(buf);
    if (InBuffer) {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), r->autore);
        return;
    }
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    Integer n = 0;
    if (!LabelNotizRecSize(*r, n)) kv::detail::StorageMeldung(Uebersetze(u"Ungültige Blocklänge im Notizsatz!"));
    F.SetWert(String(u"RecSize"), IntToStr(n));
}

void LabelZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver& D) {
    if (InBuffer) return;
    auto* r = static_cast<TRecLabel*>(buf);
    Integer n = 0;
    // A label whose block does not fit cannot be stored whole: the write is refused, nothing is stored.
    if (!LabelRecSize(*r, n)) {
        D.SchreibenAbgelehnt = true;
        kv::detail::StorageMeldung(Uebersetze(u"Das Etikett ist zu groß und kann nicht gespeichert werden!"));
        return;
    }
    F.SetWert(String(u"lfdNummer"), IntToStr(r->lfdNummer));
    F.SetWert(String(u"Name"), Ansi(r->Name.view()));
    F.SetWert(String(u"Gruppe"), Ansi(r->Gruppe.view()));
    F.SetWert(String(u"RecSize"), IntToStr(n));
}

struct TArtDef {
    Integer size;
    Integer fest;
    FuncBuildKey key;
    FelderZuordnenProc mapper;
    enumDBKonvertTyp konvert;
};

TArtDef ArtDef(enumProject p) {
    switch (p) {
    case eProjectProject:
    case eProjectProjectTemp:
        return {sizeof(TRecProject), ProjectFestGroesse, &ProjectKey, &ProjectZuordnen, eTreiberKonvertAutokey};
    case eProjectProjectKv2:
        return {sizeof(TRecProject), ProjectFestGroesse, &ProjectKv2Key, &ProjectKv2Zuordnen, eTreiberKonvertAutokey};
    case eProjectAuswertung:
        return {sizeof(TAuswertung), sizeof(TAuswertung), &AuswertungKey, &AuswertungZuordnen, eTreiberKonvertAutokey};
    case eProjectLabelNotiz:
    case eProjectVorlageNotiz:
    case eProjectAuswertungNotiz:
        return {sizeof(TRecLabelNotiz), LabelNotizFestGroesse, &LabelNotizKey, &LabelNotizZuordnen, eTreiberKonvertAutokey};
    case eProjectLabelTemp:
        return {sizeof(TRecLabel), LabelFestGroesse, &LabelKey, &LabelZuordnen, eTreiberKonvertNo};
    default:
        return {sizeof(TRecLabel), LabelFestGroesse, &LabelKey, &LabelZuordnen, eTreiberKonvertStd};
    }
}

void Keys(enumProject p, ToKeys& k, std::vector<String>& spalten) {
    switch (p) {
    case eProjectProject:
    case eProjectProjectTemp:
        k.add(5, false, u"autore AUTOKEY");
        k.add(20, true, u"Name");
        k.add(8, true, u"LL_Importdatei");
        k.add(20, true, u"Bemerkung");
        spalten = {u"autore:longint:KEY", u"Name:string:KEY", u"LL_Importdatei:string:KEY", u"Bemerkung:string:KEY", u"Rec:BLOB:"};
        break;
    case eProjectProjectKv2:
        k.add(5, false, u"autore AUTOKEY");
        k.add(20, true, u"Name");
        spalten = {u"autore:longint:KEY", u"Name:string:KEY", u"Rec:BLOB:"};
        break;
    case eProjectAuswertung:
        k.add(5, false, u"autore AUTOKEY");
        k.add(30, true, u"Name");
        k.add(31, true, u"mark,Name");
        k.add(31, true, u"Kennz,Name");
        k.add(3, true, u"Ergebnis DESC");
        k.add(5, true, u"RefLBProject");
        spalten = {u"autore:longint:KEY", u"Name:string:KEY",      u"mark:ansichar:KEY",       u"Kennz:ansichar:KEY",
                   u"Ergebnis:byte:KEY",  u"RefLBProject:longint:KEY", u"Bemerkung:string", u"Rec:BLOB:"};
        break;
    case eProjectLabelNotiz:
    case eProjectVorlageNotiz:
    case eProjectAuswertungNotiz:
        k.add(5, false, u"autore AUTOKEY");
        spalten = {u"autore:longint:KEY", u"Rec:BLOB:"};
        break;
    default:
        k.add(35, false, u"Gruppe,Name,lfdNummer");
        spalten = {u"lfdNummer:longint:KEY", u"Gruppe:string:KEY", u"Name:string:KEY", u"Rec:BLOB:"};
        break;
    }
}

enumTreiberTabelleGruppe DatenbankArt(enumProject p) {
    const bool ts = NutzeTessaro();
    switch (p) {
    case eProjectProject: return eTreiberTabUserZuvuzev;
    case eProjectProjectTemp: return eTreiberTabUserTempMem;
    case eProjectProjectKv2: return eTreiberTabUserImport;
    case eProjectAuswertung:
    case eProjectAuswertungNotiz: return eTreiberTabUserDiplom2;
    case eProjectLabel:
    case eProjectLabelNotiz: return ts ? eTreiberTabUserLabelExtern2 : eTreiberTabUserLabel;
    case eProjectLabelVorlage:
    case eProjectLabelBsp: return ts ? eTreiberTabLabelExtern2 : eTreiberTabLabel;
    case eProjectLabelVorlage2:
    case eProjectVorlageNotiz: return eTreiberTabLabel;
    case eProjectLabelTemp: return eTreiberTabUserTempMem;
    }
    return eTreiberTabUserTempMem;
}

String SetupDir(const char16_t* feld) {
    return EinstellungenDir(feld);
}

String PwKonto(const TRecProject& r, enumProjectPasswort p) {
    static const char16_t* namen[] = {u"eqslpasswort_", u"lotwpasswort_", u"OnlineLogpasswort_", u"lotwtqslpw"};
    return u"Projekt " + IntToStr(r.autore) + u" " + namen[p];
}

std::string_view PwFeld(const TRecProject& r, enumProjectPasswort p) {
    switch (p) {
    case ePwEqsl: return r.eqslpasswort_.view();
    case ePwLotw: return r.lotwpasswort_.view();
    case ePwOnlineLog: return r.OnlineLogpasswort_.view();
    case ePwLotwTqsl: return r.lotwtqslpw.view();
    }
    return {};
}


}  // namespace

TProjectHooks& ProjectHooks() { return Hooks(); }

enumTreiberTyp LabelTreiberTyp(enumTreiberTyp t) { return t == eTreiberSQLite ? oDBFkt->TestTSTreiber() : t; }

// ---- stored lengths ----

bool ProjectRecSize(const TRecProject& r, Integer& laenge) {
    const bool ok = r.LBlockGroesse >= 0 && r.LBlockGroesse <= Integer(sizeof(TProjectBlock));
    laenge = ok ? ProjectFestGroesse + r.LBlockGroesse : Integer(sizeof(TRecProject));
    return ok;
}

bool LabelRecSize(const TRecLabel& r, Integer& laenge) {
    const bool ok = r.LBlockGroesse >= 0 && r.LBlockGroesse <= Integer(sizeof(TLabelBlock));
    laenge = ok ? LabelFestGroesse + r.LBlockGroesse : Integer(sizeof(TRecLabel));
    return ok;
}

bool LabelNotizRecSize(const TRecLabelNotiz& r, Integer& laenge) {
    const bool ok = r.Laenge >= 0 && r.Laenge <= Integer(sizeof(TLabelBlock));
    laenge = ok ? LabelNotizFestGroesse + r.Laenge : Integer(sizeof(TRecLabelNotiz));
    return ok;
}

// ---- passwords ----

bool SetzeProjectPasswort(const TRecProject& r, enumProjectPasswort p, const String& pw, String* fehler, bool melden) {
    String f;
    bool ok = pw.empty() ? DeletePassword(u"Korvane", PwKonto(r, p), &f) : StorePassword(u"Korvane", PwKonto(r, p), pw, &f);
    if (!ok && melden) kv::detail::StorageMeldung(Uebersetze(u"Das Kennwort konnte nicht sicher gespeichert werden und wurde nicht gespeichert.") + u" " + f);
    if (fehler) *fehler = f;
    return ok;
}

bool ProjectPasswort(const TRecProject& r, enumProjectPasswort p, String& pw, String* fehler) {
    pw.clear();
    return LookupPassword(u"Korvane", PwKonto(r, p), pw, fehler);
}

bool PasswoerterAuslagern(TRecProject& r, bool melden) {
    bool ok = true;
    for (auto p : {ePwEqsl, ePwLotw, ePwOnlineLog, ePwLotwTqsl}) {
        std::string_view alt = PwFeld(r, p);
        if (alt.empty()) continue;
        if (SetzeProjectPasswort(r, p, AnsiToString(alt), nullptr, melden))
            LeereFeld(r, p);
        else
            ok = false;
    }
    return ok;
}

// ---- key builders ----

String ProjectKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TRecProject*>(rec);
    switch (keynr) {
    case 1: return Link(r->autore);
    case 2: return PadCut(r->Name.view(), 20);
    case 3: return PadCut(r->LL.ImportDatei.view(), 8);
    case 4: return PadCut(r->Bemerkung.view(), 20);
    }
    return {};
}

String ProjectKv2Key(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TRecProject*>(rec);
    if (keynr == 1) return Link(r->autore);
    if (keynr == 2) return PadCut(r->Name.view(), 20);
    return {};
}

String AuswertungKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TAuswertung*>(rec);
    auto mitName = [&](char c) {
        std::string s;
        if (c) s.push_back(c);
        s.append(r->Name.view());
        return PadCut(s, 30);
    };
    switch (keynr) {
    case 1: return Link(r->autore);
    case 2: return PadCut(r->Name.view(), 30);
    case 3: return mitName(r->Mark);
    case 4: return mitName(r->Kennz);
    case 5: {
        const Integer v = 100 - Integer(r->ergebnis);
        return oStrings ? oStrings->NullStr(v, 3) : IntToStr(v);
    }
    case 6: return Link(r->RefLBProject);
    }
    return {};
}

String LabelNotizKey(const void* rec, Integer keynr) {
    return keynr == 1 ? Link(static_cast<const TRecLabelNotiz*>(rec)->autore) : String();
}

String LabelKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TRecLabel*>(rec);
    if (keynr != 1) return {};
    return PadCut(r->Gruppe.view(), 10) + PadCut(r->Name.view(), 20) + Link(r->lfdNummer);
}

// ---- layout ----

ToDatProject::~ToDatProject() {
    for (TdbTreiber** t : {&dbTreiberProject, &dbTreiberProjectKv2, &dbTreiberAuswertung, &dbTreiberAuswertungNotiz, &dbTreiberLabel,
                           &dbTreiberLabelTemp, &dbTreiberLabelBsp, &dbTreiberLabelVorlage, &dbTreiberLabelVorlage2,
                           &dbTreiberLabelNotiz, &dbTreiberVorlageNotiz}) {
        delete *t;
        *t = nullptr;
    }
}

TdbTreiber*& ToDatProject::TreiberFeld(enumProject was) {
    switch (was) {
    case eProjectProject:
    case eProjectProjectTemp: return dbTreiberProject;
    case eProjectProjectKv2: return dbTreiberProjectKv2;
    case eProjectAuswertung: return dbTreiberAuswertung;
    case eProjectAuswertungNotiz: return dbTreiberAuswertungNotiz;
    case eProjectLabel: return dbTreiberLabel;
    case eProjectLabelTemp: return dbTreiberLabelTemp;
    case eProjectLabelBsp: return dbTreiberLabelBsp;
    case eProjectLabelVorlage: return dbTreiberLabelVorlage;
    case eProjectLabelVorlage2: return dbTreiberLabelVorlage2;
    case eProjectLabelNotiz: return dbTreiberLabelNotiz;
    case eProjectVorlageNotiz: return dbTreiberVorlageNotiz;
    }
    return dbTreiberProject;
}

String ToDatProject::GetDatName(enumProject was) const {
    switch (was) {
    case eProjectProject:
    case eProjectProjectTemp: return u"KV6PRO";
    case eProjectProjectKv2: return u"KVPRO";
    case eProjectAuswertung: return u"KVDIPA";
    case eProjectLabel: return u"KVLABELS";
    case eProjectLabelVorlage: return u"KVLABELV";
    case eProjectLabelVorlage2: return u"KVLABELV2";
    case eProjectLabelBsp: return u"KVLABELB";
    case eProjectLabelTemp: return u"KVLTEMP";
    case eProjectLabelNotiz: return u"KVLABELN";
    case eProjectVorlageNotiz: return u"KVLABENV";
    case eProjectAuswertungNotiz: return u"KVDIPAN";
    }
    return {};
}

String ToDatProject::TabellenName(enumProject was, Integer Nr) const {
    const bool ts = NutzeTessaro();
    switch (was) {
    case eProjectLabel: return ts ? u"TSLABELS" : u"KVLABELS";
    case eProjectLabelVorlage: return ts ? u"TSLABELV" : u"KVLABELV";
    case eProjectLabelBsp: return ts ? u"TSLABELB" : u"KVLABELB";
    case eProjectLabelNotiz: return ts ? u"TSLABELN" : u"KVLABELN";
    case eProjectLabelTemp: {
        String n = IntToStr(Nr < 0 ? 0 : Nr % 10000);
        while (n.size() < 4) n.insert(n.begin(), u'0');
        return u"KVLTEMP" + n;
    }
    default: return GetDatName(was);
    }
}

String ToDatProject::Ordner(enumProject was, enumTreiberTyp TreiberTyp) const {
    switch (was) {
    case eProjectProject:
    case eProjectProjectTemp: return SetupDir(TreiberTyp == eTreiberIsam ? u"DirEinstellungen" : u"DirZuvuzev");
    case eProjectProjectKv2: return SetupDir(u"DirImport");
    case eProjectAuswertung:
    case eProjectAuswertungNotiz: return SetupDir(u"DirDiplom");
    case eProjectLabelTemp: return SetupDir(u"DirTemp");
    case eProjectLabel:
    case eProjectLabelVorlage:
    case eProjectLabelBsp:
    case eProjectLabelNotiz:
        if (NutzeTessaro()) return EinstellungenExtern().TessaroPfadDaten;
        return SetupDir(u"DirDaten");
    default: return SetupDir(u"DirDaten");
    }
}

bool ToDatProject::OeffneArt(enumProject was, TdbTreiber*& TreiberLocal, Integer Nr, enumTreiberTyp TreiberTyp) {
    try {
        const TArtDef def = ArtDef(was);
        ToKeys keys;
        std::vector<String> spalten;
        Keys(was, keys, spalten);
        TdbTreiber*& feld = TreiberFeld(was);
        if (!feld) feld = new TdbTreiber();
        const String ordner = Ordner(was, TreiberTyp);
        if (was == eProjectLabelTemp && !ordner.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(StringToUtf8(ordner), ec);
        }
        // The label program's own tables: bare file names are not put into this program's folder
        // while they open (the example table keeps it).
        struct TOrdnerKlammer {
            bool aktiv;
            std::function<std::string()> alt;
            explicit TOrdnerKlammer(bool a) : aktiv(a) {
                if (!aktiv) return;
                alt = IFDProgramFolder;
                IFDProgramFolder = [] { return std::string(); };
            }
            ~TOrdnerKlammer() {
                if (aktiv) IFDProgramFolder = alt;
            }
        };
        const bool ohneOrdner = (was == eProjectLabel || was == eProjectLabelVorlage || was == eProjectLabelNotiz) && NutzeTessaro() &&
                                !EinstellungenExtern().TessaroPfadProg.empty();
        Byte r = 2;
        {
            TOrdnerKlammer klammer(ohneOrdner);
            r = initTreiber(TreiberTyp, feld, def.size, def.fest, TabellenName(was, Nr), ordner + TabellenName(was, Nr),
                            keys.MaxIndex, def.key, true, DatenbankArt(was), def.konvert, spalten, def.mapper, TreiberLocal,
                            nullptr, &keys, nullptr);
        }
        if (r == 0) NachFrischemOeffnen(was, feld, TreiberLocal, TreiberTyp);
        return r != 2;
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"ToDatProject.Open");
        return false;
    }
}

// The steps after a fresh open of one kind (result 0).
void ToDatProject::NachFrischemOeffnen(enumProject was, TdbTreiber* feld, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    const bool isam = TreiberTyp == eTreiberIsam && feld && feld->IsamTreiber && feld->IsamRec;
    if (isam) {
        switch (was) {
        case eProjectProject:
        case eProjectProjectKv2: SetAutoKeyAt_(feld, 1, offsetof(TRecProject, autore), TreiberTyp); break;
        case eProjectAuswertung: SetAutoKeyAt_(feld, 1, offsetof(TAuswertung, autore), TreiberTyp); break;
        case eProjectLabelNotiz:
        case eProjectVorlageNotiz:
        case eProjectAuswertungNotiz: SetAutoKeyAt_(feld, 1, offsetof(TRecLabelNotiz, autore), TreiberTyp); break;
        default: break;
        }
        if (was == eProjectProject || was == eProjectProjectTemp) {
            // The first logbook of an old installation pointed at "LB600000.DAT"; its file is "LB600001.DAT".
            auto* r = static_cast<TRecProject*>(feld->IsamRec);
            if (feld->trFinde(1, Link(1), eDBLimit1, {})) {
                if (r->LL.ImportDatei.view() == "LB600000.DAT") {
                    r->LL.ImportDatei = "LB600001.DAT";
                    Integer laenge = 0;
                    ProjectRecSize(*r, laenge);
                    feld->trChange(eDBChangeStd, laenge);
                }
            } else if (!feld->trErste(1, eDBLimit1, {})) {
                feld->trClear();
            }
        }
        if (was == eProjectLabel) InitFlush(feld, true, TreiberTyp);
        if (was == eProjectLabelTemp && !feld->trErste(1, eDBLimit1, {})) static_cast<TRecLabel*>(feld->IsamRec)->autore = 0;
    }
    if (was == eProjectLabel || was == eProjectLabelVorlage || was == eProjectLabelBsp)
        Korrektur(eDBKorrekturStartImmer, ProjectSet(was), TreiberTyp, TreiberLocal);
}

bool ToDatProject::Open(enumsetProject was, TdbTreiber*& TreiberLocal, Integer Nr, enumTreiberTyp TreiberTyp) {
    static const enumProject reihe[] = {eProjectProject,       eProjectProjectKv2, eProjectAuswertung,   eProjectLabel,
                                        eProjectLabelVorlage,  eProjectLabelVorlage2, eProjectLabelBsp, eProjectLabelTemp,
                                        eProjectLabelNotiz,    eProjectVorlageNotiz, eProjectAuswertungNotiz};
    for (enumProject p : reihe) {
        enumProject art = p;
        if (p == eProjectProject) {
            if (!ProjectIn(was, eProjectProject) && !ProjectIn(was, eProjectProjectTemp)) continue;
            if (ProjectIn(was, eProjectProjectTemp)) art = eProjectProjectTemp;
        } else if (!ProjectIn(was, p)) {
            continue;
        }
        const enumTreiberTyp typ = IstTSArt(art) ? TSTreiber(TreiberTyp) : TreiberTyp;
        if (!OeffneArt(art, TreiberLocal, Nr, typ)) return false;
    }
    return true;
}

void ToDatProject::Close(enumsetProject was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (!DBIstInitialisiert(TreiberTyp)) return;
    static const enumProject reihe[] = {eProjectProject,      eProjectProjectKv2,   eProjectAuswertung, eProjectLabel,
                                        eProjectLabelTemp,    eProjectLabelBsp,     eProjectLabelVorlage, eProjectLabelVorlage2,
                                        eProjectLabelNotiz,   eProjectVorlageNotiz, eProjectAuswertungNotiz};
    for (enumProject p : reihe) {
        const bool drin = p == eProjectProject ? (ProjectIn(was, eProjectProject) || ProjectIn(was, eProjectProjectTemp))
                                               : ProjectIn(was, p);
        if (!drin) continue;
        SchliesseTreiber(IstTSArt(p) ? TSTreiber(TreiberTyp) : TreiberTyp, TreiberFeld(p), closekomplett, TreiberLocal);
    }
}

TdbTreiber* ToDatProject::GetDB(enumProject was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal, bool TestTreiber) {
    if (was < 0 || was >= kAnzahlProjectArten) return nullptr;
    if (TestTreiber && IstTSArt(was)) TreiberTyp = TSTreiber(TreiberTyp);
    TdbTreiber* t = TreiberTyp == eTreiberSQLite ? TreiberLocal : TreiberFeld(was);
    return t && t->trCheckTreiberTyp(TreiberTyp) ? t : nullptr;
}

void ToDatProject::Korrektur(enumDBKorrektur eK, enumsetProject was, enumTreiberTyp TreiberTyp, TdbTreiber*&) {
    TKorrekturLauf lauf(inKorrektur);
    if (!lauf.Aktiv()) return;
    if (EinstellungenSchnellschliessen()) return;
    if (!Hooks().TabellenKorrektur) return;
    try {
        if (ProjectIn(was, eProjectLabel)) {
            if (eK == eDBKorrekturStartImmer && !labelKorrekturGelaufen_) {
                labelKorrekturGelaufen_ = true;
                Hooks().TabellenKorrektur(eProjectLabel, 1, TreiberTyp);
            } else if (eK == eDBKorrekturClose || eK == eDBKorrekturUpdate) {
                Hooks().TabellenKorrektur(eProjectLabel, 2, TreiberTyp);
            }
        }
        if (ProjectIn(was, eProjectLabelBsp) && eK == eDBKorrekturStartImmer) Hooks().TabellenKorrektur(eProjectLabelBsp, 1, TreiberTyp);
        if (ProjectIn(was, eProjectLabelVorlage) && eK == eDBKorrekturStartImmer)
            Hooks().TabellenKorrektur(eProjectLabelVorlage, 1, TreiberTyp);
    } catch (...) {
        ProtokolliereAusnahme(u"ToDatProject.Korrektur");
    }
}
