// The picture names the program asks for, which the widget tests expect to resolve: by picture
// set, and the right-hand image collection by folder.
#pragma once

#include <utility>

// Each pair holds a picture set and one long text of names separated by commas. A group in round
// brackets lists the endings of the name before it, as in "imgbtnClose (15, 15g)". Commas also
// separate the endings, so the text cannot simply be split at each comma. Upper and lower case
// differ between entries, as with imgbtnclose and imgbtnClose, and have to be kept. A name may
// occur in several sets, such as tabbilder, so it counts together with its set. The adjacent
// literals join without a separator, which is why a line that ends between two names ends with a
// blank.
inline const std::pair<const char16_t*, const char16_t*> kErwarteteBilder[] = {
    {u"TFormBildressourcen",
        u"imgbtn15x15x (0, 1, 10, 11, 12, 13, 17, 18, 19, 1b, 2, 20, 21, 23, 26, 35, 4, 43, 44, 45, 4b, 5, 7, "
        u"8, 9), imgbtn18x16x (0, 2, 5, 6, 7, 8), imgbtnabbrechen (15, 15g, 24, 24g), imgbtnaendern (15, 15g, "
        u"24, 24b, 24g, 32, 32b, 32g), imgbtnaktivieren (24, 24g, 32, 32g), imgbtnanfasserl (32), "
        u"imgbtnanfassero (32), imgbtnanfasserr (32), imgbtnanfasseru (32), imgbtnarchiv (24, 24g, 32, 32g), "
        u"imgbtnauswahlblau (32, 32g), imgbtnauswahlrotalle (32, 32g), imgbtnautorestore (32, 32g), "
        u"imgbtnaward (24, 24g, 32, 32g), imgbtnbackup (32, 32g), imgbtnclose (12, 12g, 24, 24b, 24g, 32, "
        u"32b, 32g), imgbtnClose (15, 15g), imgbtndateisuchen (24, 24g, 32, 32g), imgbtndatenabgleich (24, "
        u"24g, 32, 32g), imgbtndiagramm (24, 24g, 32, 32g), imgbtndnlog (24, 24b, 24g, 32, 32b, 32g), "
        u"imgbtndoc (14), imgbtndocoeffnen (14), imgbtndrucken (24, 24g, 32, 32g), imgbtndruckvorschau (32, "
        u"32g), imgbtneQSLFotobox (32), imgbtnexport (24, 24g, 32, 32g), imgbtnexportemail (24, 24g, 32, "
        u"32g), imgbtnF1124, imgbtnf1124b, imgbtnF1124g, imgbtnf1132, imgbtnf1132b, imgbtnf1132g, imgbtnF824, "
        u"imgbtnf824b, imgbtnF824g, imgbtnf832, imgbtnf832b, imgbtnf832g, imgbtnfavorit (15), "
        u"imgbtnglobus (24, 24b, 24g, 32, 32b, 32g), imgbtnhakenblau1_24, imgbtnhakenblau1_24g, "
        u"imgbtnhakenblau1_32, imgbtnhakenblau1_32g, imgbtnhakenblau3_24, imgbtnhakenblau3_24g, "
        u"imgbtnhakenblau3_32, imgbtnhakenblau3_32g, imgbtnhakengruen1_24, imgbtnhakengruen1_24g, "
        u"imgbtnhakengruen1_32, imgbtnhakengruen1_32g, imgbtnhakengruen3_24, imgbtnhakengruen3_24g, "
        u"imgbtnhakengruen3_32, imgbtnhakengruen3_32g, imgbtnhakenkeiner (32, 32b, 32g), imgbtnhakenrot1_24, "
        u"imgbtnhakenrot1_24g, imgbtnhakenrot1_32, imgbtnhakenrot3_24, imgbtnhakenrot3_24g, "
        u"imgbtnhakenrot3_32, imgbtnhakenrot3_32g, imgbtnhilfe (15, 15g, 24, 24b, 24g, 32, 32b, 32g), "
        u"imgbtnhinzufuegen, imgbtnhistory (32, 32g), imgbtnhome (16, 24, 24b, 24g, 32, 32b, 32g), "
        u"imgbtnhtml (24, 24g, 32, 32g), imgbtnimport (24, 24g, 32, 32g), imgbtninfo (32, 32g), "
        u"imgbtninternet (14), imgbtnkalender (15, 15g), imgbtnkalender15_kv7, imgbtnkarteeu (32, 32g), "
        u"imgbtnkartewelt (32, 32g), imgbtnkopie (15, 15g, 24, 24b, 24g, 32, 32b, 32g), imgbtnlex (32, 32b, "
        u"32g), imgbtnliste (24b, 32b), imgbtnlisteneu (24, 24g, 32, 32g), imgbtnnetzwerk (32, 32g), "
        u"imgbtnneu (15, 15g, 24, 24b, 24g, 32, 32b, 32g), imgbtnnotiz (24, 24b, 24g, 32, 32b, 32g), "
        u"imgbtnok (18, 18g, 24, 24g, 32, 32g), imgbtnoptionen (15, 15g, 18, 18g, 24, 24b, 24g, 32, 32b, "
        u"32g), imgbtnordnersuchen (24, 24g, 32, 32g), imgbtnpapierkorb (15, 15g, 24, 24b, 24g), "
        u"imgbtnpfeilschwarz (15), imgbtnqsl (24, 24b, 24g, 32, 32b, 32g), imgbtnreseto (15, 15g, 24, 24b, "
        u"24g, 32, 32b, 32g), imgbtnrestore (32, 32g), imgbtnrundeabmelden (32, 32g), imgbtnrundeaendern (32, "
        u"32g), imgbtnrundealleabmelden (32, 32g), imgbtnrundeneu (32, 32g), imgbtnsat (24, 24b, 24g, 32, "
        u"32b, 32g), imgbtnspalten (32, 32b, 32g), imgbtnspeichern (15, 15g, 32, 32b, 32g), imgbtnstart (32, "
        u"32g), imgbtnstaterweitert (32, 32g), imgbtnstattabelle (24, 24b, 24g, 32, 32b, 32g), "
        u"imgbtnstop (32, 32g), imgbtnstrichgraupng, imgbtnstrichgruenpng, imgbtnstrichrotpng, "
        u"imgbtnsuche (24, 24b, 24g, 32, 32b, 32g), imgbtnUebernahme (15, 15g), imgbtnuebernahme (24, 24g), "
        u"imgbtnuhr (15, 15g, 24, 24b, 24g, 32, 32b, 32g), imgbtnuhr15_kv7, imgbtnweiter (15, 15g, 24, 24g), "
        u"imgbtnweiterefunktionen (24, 24b, 24g, 32, 32b, 32g), imgbtnzoom (15), imgbtnzurueck (15, 15g, 24, "
        u"24g, 32, 32g), imghauptabgleichwgross, imghauptdiplomwgross, imghauptdruckenwgross, "
        u"imghauptdxclusterwgross, imghauptemailw36, imghauptemailw40, imghauptetikettenw36_ts5, "
        u"imghauptetikettenw36_ts6, imghauptetikettenw40_ts5, imghauptetikettenw40_ts6, imghauptkalender36, "
        u"imghauptkalender40, imghauptkalenderg36, imghauptkalenderg40, imghauptkalenderw36, "
        u"imghauptkalenderw40, imghauptkarten36, imghauptkarten40, imghauptkarteng36, imghauptkarteng40, "
        u"imghauptkartenw36, imghauptkartenw40, imghauptlexikon36, imghauptlexikon40, imghauptlexikong36, "
        u"imghauptlexikong40, imghauptlexikonw36, imghauptlexikonw40, imghauptlistewgross, "
        u"imghauptlogcheck36, imghauptlogcheck40, imghauptlogcheckw36, imghauptlogcheckw40, "
        u"imghauptlogcheckwgross, imghauptqslkarten36, imghauptqslkarten40, imghauptqslkarteng36, "
        u"imghauptqslkarteng40, imghauptqslkartenw36, imghauptqslkartenw40, imghauptqsoqsl36, "
        u"imghauptqsoqsl40, imghauptqsoqslg36, imghauptqsoqslg40, imghauptqsoqslw36, imghauptqsoqslw40, "
        u"imghauptsat36, imghauptsat40, imghauptsatg36, imghauptsatg40, imghauptsatw36, imghauptsatw40, "
        u"imghauptsatwgross, imghauptstatistik36, imghauptstatistik40, imghauptstatistikg36, "
        u"imghauptstatistikg40, imghauptstatistikw36, imghauptstatistikw40, imghauptstatwgross, "
        u"imghauptupdatewgross, imgleuchtpunktgelbpng15, imgleuchtpunktgraupng15, imgleuchtpunktgruenpng15, "
        u"imgleuchtpunkthgruenpng15, imgleuchtpunktrotpng15, imgLupe24, imgLupe32, imgpause18, imgpause24, "
        u"imgpause32, imgqslvaendern32, imgqslvansicht32, imgqslvausgruppe32, imgqslvgruppeneu32, "
        u"imgqslvingruppe32, imgqslvloeschen32, imgqslvneu32, imgqslvslide32, imgslide18, imgslide18g, "
        u"imgslide24, imgslide24g, imgslide32, imgslide32g, imgstop18, imgstop24, imgstop32, imgverlauf, "
        u"imgvor18, imgvor18g, imgvor24, imgvor24g, imgvor32, imgvor32g, imgzur18, imgzur18g, imgzur24, "
        u"imgzur24g, imgzur32, imgzur32g, imhhauptdxcluster36, imhhauptdxcluster40, imhhauptdxclusterg36, "
        u"imhhauptdxclusterg40, imhhauptdxclusterw36, imhhauptdxclusterw40, tabbilder"},
    {u"TFormBildressourcenKV",
        u"imgkv5logo, imgkv6logovelmora_, imgkv6logoklein_eng, imgkv6logokleingrau_eng, "
        u"imgkv7ugall_transparent, imgrechtsvorschau, SVGrechtsexternelogs_blau, SVGrechtsexternelogs_weiss, "
        u"SVGrechtsgps_blau, SVGrechtsgps_weiss, SVGrechtsVUZazuv_blau, SVGrechtsVUZazuv_weiss, "
        u"SVGrechtskeyer_blau, SVGrechtskeyer_weiss, SVGrechtsrotor_blau, SVGrechtsrotor_weiss, "
        u"SVGrechtsTelnet1_blau, SVGrechtsTelnet1_weiss, SVGrechtsTelnet2_blau, SVGrechtsTelnet2_weiss, "
        u"SVGrechtsTNC_blau, SVGrechtsTNC_weiss, SVGrechtstrx_blau, SVGrechtstrx_weiss, "
        u"SVGrechtswebabfrage_blau, SVGrechtswebabfrage_weiss, svgtitle_eng, svgtitlelogo"},
    {u"TFormBildressourcenKV5",
        u"imagelogokv3_, imgkv5ugseiten_alt, imgkv5ugseiten_balken_alt, imgkv5ugseitengrau_alt, "
        u"imgkv5ugseitenhell_alt, imgkv5ugstart_alt, imgkv5ugstart_transparent_alt"},
    {u"TFormBildressourcenKVMuster",
        u"imgugseitenmusterBriefDunkel, imgugseitenmusterBriefHell, imgugseitenmusterBriefNacht, "
        u"imgugseitenmusterBuddyDunkel, imgugseitenmusterBuddyHell, imgugseitenmusterBuddyNacht, "
        u"imgugseitenmusterDiagrammDunkel, imgugseitenmusterDiagrammHell, imgugseitenmusterDiagrammNacht, "
        u"imgugseitenmusterGlobusDunkel, imgugseitenmusterGlobusHell, imgugseitenmusterGlobusNacht, "
        u"imgugseitenmusterIOTAdunkel, imgugseitenmusterIOTAhell, imgugseitenmusterIOTANacht, "
        u"imgugseitenmusterKontinenteDunkel, imgugseitenmusterKontinenteHell, "
        u"imgugseitenmusterKontinenteNacht, imgugseitenmusterPokalDunkel, imgugseitenmusterPokalHell, "
        u"imgugseitenmusterPokalNacht, imgugseitenmusterSatDunkel, imgugseitenmusterSatHell, "
        u"imgugseitenmusterSatNacht, imgugseitenmusterUSADunkel, imgugseitenmusterUSAHell, "
        u"imgugseitenmusterUSANacht"},
    {u"TFormBildressourcenTS",
        u"imgbearbeiten, imgbearbeitenlogo, imgdrucken, imgdruckenlogo, imgerstellen, imgerstellenlogo, "
        u"imgFensterKopf, imgFensterKopfgrau, imgkv5logo_ts5, imgkv5logoklein_ts5, "
        u"imgkv5logoklein_ts6_de_alt, imgkv5logoklein_ts6_eng_alt, imgkv5ugseiten_alt, "
        u"imgkv5ugseitengrau_alt, imgkv5ugseitenhell_alt, imgkv5ugstart_ts5_, imgkv5ugstart_ts6, "
        u"imgkv5ugstartGrau_ts5_, imgkv7ugall_transparent, imgzusatzfunktionen, imgzusatzfunktionenlogo"},
    {u"TFormBildressourcenOB",
        u"imgob4call36, imgob4call40, imgob4callg36, imgob4callg40, imgob4dxcc36, imgob4dxcc40, "
        u"imgob4dxccg36, imgob4dxccg40, imgob4iota36, imgob4iota40, imgob4iotag36, imgob4iotag40, imgob4lh36, "
        u"imgob4lh40, imgob4lhg36, imgob4lhg40, imgob4loc36, imgob4loc40, imgob4locg36, imgob4locg40, "
        u"imgob4ortedl36, imgob4ortedl40, imgob4ortedlg36, imgob4ortedlg40, imgob4ortew36, imgob4ortew40, "
        u"imgob4ortewg36, imgob4ortewg40, imgob4prefix36, imgob4prefix40, imgob4prefixg36, imgob4prefixg40, "
        u"imgob4qsl36, imgob4qsl40, imgob4qslg36, imgob4qslg40, imgob4stat36, imgob4stat40, imgob4statg36, "
        u"imgob4statg40"},
    {u"TFormBildressourcenXE",
        u"imgbearbeitenlogograu_svg, imgdruckenlogograu_svg, imgerstellenlogograu_svg, imgkv5logo_ts6_de, "
        u"imgkv5logo_ts6_eng, imgkv5logovelmora_ts6_de, imgkv5logovelmora_ts6_eng, imgkv5ugstart_ts6, "
        u"imgkv5ugstartGrau_ts6_svg, imgkv7ugall_transparent, imgzusatzfunktionenlogograu_svg, "
        u"pngkv6logovelmora_de, pngkv6logovelmora_eng, pngkv6logovelmoranacht_de, svgkv6logovelmoraug, "
        u"SVGLogoKV_de, SVGLogoKV_de_dblau, SVGLogoKV_Pilvo, SVGLogoKV_eng, SVGLogoKV_eng_dblau, tabbilder"},
    {u"TFormBildressourcenXE_TS",
        u"imgbearbeitenlogo_svg, imgdruckenlogo_svg, imgerstellenlogo_svg, imgkv5ugstart_ts6_svg, "
        u"imgzusatzfunktionenlogo_svg"},
};

// Each pair holds a folder and its pictures, here separated by semicolons, with the endings in
// braces and blanks between them. "zoom_in {_grau _weiss}" stands for a base name with two
// endings, and a name without braces stands alone. Some literals break in the middle of a word:
// "_Nach" followed by "t_std" joins to "_Nacht_std", so a blank added at such a break would split
// the ending. Spellings that differ in case carry different endings, for example LED_Gelb with _b
// and _k but LED_gelb with _n, and must not be merged.
inline const std::pair<const char16_t*, const char16_t*> kErwarteteSammlung[] = {
    {u"Pfeile",
        u"pfeil_normal_links {_dgrau _hgrau _weiss}; pfeil_normal_oben {_dgrau _weiss}; "
        u"pfeil_normal_rechts {_dgrau _hgrau _weiss}; pfeil_normal-fett_links {_dgrau _weiss}; "
        u"pfeil_normal-fett_rechts {_dgrau _weiss}; pfeil_nav_links {_dgrau _weiss}; "
        u"pfeil_nav_oben {_dgrau _weiss}; pfeil_nav_rechts {_dgrau _weiss}; pfeil_nav_unten {_dgrau _weiss}; "
        u"doppelpfeil_nav-rechts {_dgrau _weiss}; Pfeil_nav_unten_kontrastblau"},
    {u"Brow",
        u"brow_bottom {_grau _grau_inaktiv _weiss}; brow_top {_grau _grau_inaktiv _weiss}; "
        u"brow_max {_grau _weiss}; brow_normal {_grau _weiss}; "
        u"brow_sortierung {_grau_weisserUG _weiss_weisserUG}; "
        u"BrowLayoutIcons {_Bunt_aktiv _Bunt_std _Kontrast_aktiv _Kontrast_mo _Kontrast_std _Nacht_aktiv _Nach"
        u"t_std}; BrowLayoutKurz {_Bunt_aktiv _Bunt_std _Kontrast_aktiv _Kontrast_mo _Kontrast_std _Nacht_akti"
        u"v _Nacht_std}; BrowLayoutListe {_Bunt_aktiv _Bunt_std _Kontrast_aktiv _Kontrast_mo _Kontrast_std _Na"
        u"cht_aktiv _Nacht_std}; "
        u"BrowLayoutTabelle {_Bunt_aktiv _Bunt_std _Kontrast_aktiv _Kontrast_mo _Kontrast_std _Nacht_aktiv _Na"
        u"cht_std}; browLayoutIcons {_b _b_mo _b_p _k _k_mo _k_p _n _n_mo _n_p}; "
        u"browLayoutTabelle {_b _b_mo _b_p _k _k_mo _k_p _n _n_mo _n_p}; "
        u"browLayoutKurz {_b _b_mo _b_p _k _k_mo _k_p _n _n_mo _n_p}; "
        u"browLayoutListe {_b _b_mo _b_p _k _k_mo _k_p _n _n_mo _n_p}; "
        u"browSortierung {_b _b_mo _b_p _k _k_mo _k_p _n _n_mo _n_p}; brow_bottom2 {_grau _weiss}; "
        u"brow_top2 {_grau _weiss}"},
    {u"weitere",
        u"zoom_in {_grau _weiss}; zoom_out {_grau _weiss}; play_start {_dgrau}; play_pause {_dgrau}; "
        u"lupe-rechts {_dgrau _weiss}; lupe_rechts {_dgrau _weiss}; lupe-links {_grau _weiss}; schliessen-x {_dgrau _grau _weiss}; "
        u"buddy-grau; favorit_mit_rand_18x18; stift {-blau -weiss}; stift-hellgrau; stift-grau; "
        u"schritt_ok-bunt; zoom-plus {_farbig}; zoom-minus {_farbig}; DS_Auto_klein-bunt; "
        u"DS_Auto_klein-dunkel; DS_Backup_klein-bunt; DS_Backup_klein-dunkel; DS_Restore_klein-bunt; "
        u"DS_Restore_klein-dunkel; Stern_gruen; Kontrast9_s; Kontrast9_s_50; Kontrast9_w_50; Kontrast9_w; "
        u"Kontrast9_w_p; Kontrast9_w_50p; Kontrast9_s_50p; Kontrast9_s_p; Kontrast9_w_25; Kontrast9_s_25; "
        u"Kontrast9_s_25p; Kontrast9_w_25p"},
    {u"Rechts",
        u"rechtseinstellungen {_dgrau _weiss}; rechtshilfe {_dgrau _weiss}; rechtsinfos {_dgrau _weiss}; "
        u"rechtsinfo {_dgrau _weiss}; Zahnrad {_hellgrau _mittelgrau _weiss}; "
        u"Rechts_LetzteEinstellungen {_dgrau _weiss}; zahnrad_menueblau; zahnrad_menuegruen; "
        u"zahnrad_nachtblau; zahnrad_nachtgold; zahnrad_kontrasthblau; zahnrad_kontrastdblau; "
        u"zahnrad_kontrastorange; zahnrad {_schwarz}; zahnrad_kontrasthblaustark; Rechts_Plus; "
        u"option3strich5_kvblau; option3strich5_nacht; option3strich5 {_schwarz _weiss}"},
    {u"",
        u"lupe-links {_dgrau}"},
    {u"ToolbarHaupt",
        u"Start-Weitere; Start-Lex; Start-ZARador; Start-QSL; Start-Sat; Start-Karten; Start-Stat; Start-LC; "
        u"Start-QSO; hauptmenue_alt_cluster; hauptmenue_alt_karten; hauptmenue_alt_lc; hauptmenue_alt_qso; "
        u"hauptmenue_alt_stat; hauptmenue_alt_kal; hauptmenue_alt_lex; hauptmenue_alt_qsl; "
        u"hauptmenue_alt_sat; Start-Beenden {_dgrau _weiss}"},
    {u"Caption",
        u"caption-Baken; caption-Chat; caption-Contest; caption-Datenabgleich; caption-Dateneditor; "
        u"caption-Diplom; caption-DX-Alarm; caption-Liste; caption-Zuvuzev; caption-LogCheck; "
        u"caption-QSO-Foto; caption-Satelliten; caption-Statistik; caption-Update; caption-Label; "
        u"caption-Vorlagen; caption-Bibliothek; caption-Labelliste; caption-Drucken; caption-LabelNeu"},
    {u"Webbrow-Karte",
        u"webbrow-setup {_schwarz _weiss}; webbrow-edit {_schwarz _weiss}; webbrow-zoom {_schwarz _weiss}; "
        u"webbrow-reset {_schwarz _weiss}; webbrow-vorwaerts {_schwarz _weiss}; "
        u"webbrow-zurueck {_schwarz _weiss}; karte-zoomdetails {_schwarz _weiss}; "
        u"karte-zoomwelt {_schwarz _weiss}; karte-zoomminus {_schwarz _weiss}; "
        u"karte-zoomplus {_schwarz _weiss}"},
    {u"Linksmenue",
        u"logcheck-komfortsuche {-dgrau -weiss}; Links_eMail {-aktiv -blau -blau-aktiv -dgrau -weiss}; "
        u"Links_Etiketten {-aktiv -blau -blau-aktiv -dgrau -weiss}; "
        u"Links_Karten {-aktiv -blau -blau-aktiv -dgrau -weiss}; "
        u"Links_Symbole {-aktiv -blau -blau-aktiv -dgrau -weiss}"},
    {u"LE",
        u"LEkleinCluster; LEkleinFlagge; LEkleinKarte; LEkleinSat"},
    {u"Kalender",
        u"KalenderMonat {_Bunt_aktiv _Bunt_std _Kontrast_aktiv _Kontrast_mo _Kontrast_std _Nacht_aktiv _Nacht_"
        u"std _b _b_mo _b_p _k _k_mo _k_p _n _n_mo _n_p}; "
        u"KalenderWoche {_Bunt_aktiv _Bunt_std _Kontrast_aktiv _Kontrast_mo _Kontrast_std _Nacht_aktiv _Nacht_"
        u"std _b _b_mo _b_p _k _k_mo _k_p _n _n_mo _n_p}; "
        u"KalenderTag {_Bunt_aktiv _Bunt_std _Kontrast_aktiv _Kontrast_mo _Kontrast_std _Nacht_aktiv _Nacht_st"
        u"d _b _b_mo _b_p _k _k_mo _k_p _n _n_mo _n_p}; "
        u"KalenderKalender {_Bunt_aktiv _Bunt_std _Kontrast_aktiv _Kontrast_mo _Kontrast_std _Nacht_aktiv _Nac"
        u"ht_std _b _b_mo _b_p _k _k_mo _k_p _n _n_mo _n_p}"},
    {u"Schalter",
        u"Abbruch {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Aendern {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Austausch {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Auswahlfilter {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"CheckEine {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"CheckMehrere {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"CheckMinus {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Close {_b _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Datenabgleich {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"DNLog {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Druck {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Export {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Hilfe {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"HTML {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Import {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Info {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Infoblatt {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; KalenderKlein; "
        u"Kopie {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Labeldesigner {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Labeldruck {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"LED_Dunkelgruen {_b _k _k_mo _k_p _n _n_mo _n_p}; LED_Gelb {_b _k _k_mo _k_p}; "
        u"LED_gelb {_n _n_mo _n_p}; LED_Grau {_b _k _k_mo _k_p}; LED_grau {_n _n_mo _n_p}; "
        u"LED_Hellgruen {_b _k _k_mo _k_p}; LED_hellgruen {_n _n_mo _n_p}; "
        u"LED_rot {_b _k _k_mo _n _n_mo _n_p}; LED_Rot {_k_p}; "
        u"Leeren {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; LEHilfe {_b _k _k_mo _k_p _n _n_mo _n_p}; "
        u"LEInfo {_b _k _k_mo _k_p _n _n_mo _n_p}; LEKarte {_b _k _k_mo _k_p _n _n_mo _n_p}; "
        u"LEOptionen {_b _k _k_mo _k_p _n _n_mo _n_p}; LEQSL {_b _k _k_mo _k_p _n _n_mo _n_p}; "
        u"LEReset {_b _k _k_mo _k_p _n _n_mo _n_p}; LESAT {_b _n _n_mo _n_p}; LESat {_k _k_mo _k_p}; "
        u"LESpeichern {_b _k _k_mo _k_p _n _n_mo _n_p}; LEStartseite {_b _k _k_mo _k_p _n _n_mo _n_p}; "
        u"LEStat {_b _k _k_mo _k_p _n _n_mo _n_p}; LEUTC {_b _k _k_mo _k_p _n _n_mo _n_p}; "
        u"LEWeitere {_b _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Liste {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Loeschen {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Mehr {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"NachLinks {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"NachRechts {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Neu {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Oeffnen {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Ok {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Pause {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Play {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Playgruen {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Pressed-40 {- _b_schwarz _b_weiss _k _k_mo _n _n_mo _n_p}; "
        u"Pressed-42 {- _b_schwarz _b_weiss _k _k_mo _n _n_mo _n_p}; "
        u"QSLEingangR {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"QSLEingangS {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Reset {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Senden {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Setup {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"SpeichernUnter {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"StatTabelle {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Stop {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Suche {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Sync {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Uebernahme {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Vor {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Web {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; Zeichenfläche23 {_k _k_mo _k_p}; "
        u"Zoom {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}; "
        u"Zurueck {_b_schwarz _b_weiss _k _k_mo _k_p _n _n_mo _n_p}"},
};
