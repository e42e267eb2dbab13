<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb_NO">
<context>
    <name>Analysator</name>
    <message>
        <source>Systemet kunne ikke måle nå (%1)</source>
        <translation>The system could not measure now (%1)</translation>
    </message>
    <message>
        <source>analysatoren svarer ikke (ingenting på %1 s)</source>
        <translation>the analyser does not answer (nothing for %1 s)</translation>
    </message>
    <message>
        <source>analysatoren ble ikke ferdig med svaret</source>
        <translation>the analyser did not finish its answer</translation>
    </message>
    <message>
        <source>analysatoren skriver linjer uten ende; er det en annen slags enhet?</source>
        <translation>the analyser writes lines without end; is it another kind of device?</translation>
    </message>
    <message>
        <source>avbrutt</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>fant ingen analysator her: ingen «ch&gt;»-ledetekst på %1 s (er det riktig port, og er analysatoren slått på?)</source>
        <translation>found no analyser here: no “ch&gt;” prompt for %1 s (is it the right port, and is the analyser switched on?)</translation>
    </message>
    <message>
        <source>analysatoren svarte med flere linjer enn ventet på «%1»</source>
        <translation>the analyser answered “%1” with more lines than expected</translation>
    </message>
    <message>
        <source>analysatoren svarte «%1» på «%2»</source>
        <translation>the analyser answered “%1” to “%2”</translation>
    </message>
    <message>
        <source>analysatoren avviste skannet med %1 punkter</source>
        <translation>the analyser refused the scan of %1 points</translation>
    </message>
    <message>
        <source>porten er ikke åpen</source>
        <translation>the port is not open</translation>
    </message>
    <message>
        <source>analysatoren tar ikke imot (ingenting sendt på 2 s)</source>
        <translation>the analyser does not take input (nothing sent for 2 s)</translation>
    </message>
    <message>
        <source>analysatoren ble koblet fra (%1)</source>
        <translation>the analyser was disconnected (%1)</translation>
    </message>
    <message>
        <source>analysatoren ble koblet fra</source>
        <translation>the analyser was disconnected</translation>
    </message>
    <message>
        <source>området må gå fra en lavere til en høyere frekvens, mellom 0,001 og 4290 MHz</source>
        <translation>the range must go from a lower to a higher frequency, between 0.001 and 4290 MHz</translation>
    </message>
    <message>
        <source>antall punkter må være fra 2 til 100000</source>
        <translation>the number of points must be from 2 to 100000</translation>
    </message>
    <message>
        <source>analysatoren tar for få punkter per skann</source>
        <translation>the analyser takes too few points per scan</translation>
    </message>
    <message>
        <source>analysatoren ga %1 skann av %2</source>
        <translation>the analyser gave %1 scans of %2</translation>
    </message>
    <message>
        <source>skann %1 ga %2 punkter, ikke %3</source>
        <translation>scan %1 gave %2 points, not %3</translation>
    </message>
    <message>
        <source>skann %1 ga %2 Hz der %3 Hz var bedt om</source>
        <translation>scan %1 gave %2 Hz where %3 Hz was asked for</translation>
    </message>
    <message>
        <source>analysatoren ga et tall uten endelig verdi ved %1 MHz: det er ingen refleksjon, og sveipet er ikke lagret</source>
        <translation>the analyser gave a number without a finite value at %1 MHz: that is no reflection, and the sweep is not saved</translation>
    </message>
    <message>
        <source>analysatoren ga |Γ| = %1 ved %2 MHz: ingen refleksjon er større enn 1, og sveipet er ikke lagret (er analysatoren kalibrert?)</source>
        <translation>the analyser gave |Γ| = %1 at %2 MHz: no reflection is larger than 1, and the sweep is not saved (is the analyser calibrated?)</translation>
    </message>
</context>
<context>
    <name>Baandplan</name>
    <message>
        <source>navnet har kontrolltegn eller er ikke UTF-8</source>
        <translation>the name has control characters or is not UTF-8</translation>
    </message>
    <message>
        <source>navnet har et retningstegn (%1), som snur teksten på knappen</source>
        <translation>the name has a direction mark (%1), which turns the text on the button around</translation>
    </message>
    <message>
        <source>navnet er %1 tegn langt; et båndnavn kan ha høyst %2</source>
        <translation>the name is %1 characters long; a band name can have at most %2</translation>
    </message>
    <message>
        <source>Hele HF</source>
        <translation>All HF</translation>
    </message>
    <message>
        <source>HF med 160 m</source>
        <translation>HF with 160 m</translation>
    </message>
    <message>
        <source>Hele VHF/UHF</source>
        <translation>All VHF/UHF</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Alle bånd</source>
        <translation>All bands</translation>
    </message>
    <message>
        <source>Hele %1</source>
        <translation>All %1</translation>
    </message>
</context>
<context>
    <name>Baandplanfil</name>
    <message>
        <source>«%1», linje %2: %3</source>
        <translation>“%1”, line %2: %3</translation>
    </message>
    <message>
        <source>«%1»: filnavnet kan ikke være navnet på en båndplan</source>
        <translation>“%1”: the file name cannot be the name of a band plan</translation>
    </message>
    <message>
        <source>«%1»: «%2» er navnet på en innebygd båndplan; gi filen et annet navn</source>
        <translation>“%1”: “%2” is the name of a built-in band plan; give the file another name</translation>
    </message>
    <message>
        <source>venter navn;fra_MHz;til_MHz (tre felt), fant %1</source>
        <translation>expects name;from_MHz;to_MHz (three fields), found %1</translation>
    </message>
    <message>
        <source>båndet mangler navn</source>
        <translation>the band has no name</translation>
    </message>
    <message>
        <source>«%1» er ikke en frekvens i MHz over null (for eksempel 7,0 eller 7.0)</source>
        <translation>“%1” is not a frequency in MHz above zero (for example 7.0 or 7,0)</translation>
    </message>
    <message>
        <source>kantene står i feil rekkefølge: fra %1 ligger over til %2</source>
        <translation>the edges are in the wrong order: from %1 lies above to %2</translation>
    </message>
    <message>
        <source>båndet har ingen bredde (fra og til er begge %1)</source>
        <translation>the band has no width (from and to are both %1)</translation>
    </message>
    <message>
        <source>navnet «%1» er brukt før, på linje %2</source>
        <translation>the name “%1” is used before, on line %2</translation>
    </message>
    <message>
        <source>båndet overlapper «%1» på linje %2 (%3–%4)</source>
        <translation>the band overlaps “%1” on line %2 (%3–%4)</translation>
    </message>
    <message>
        <source>en båndplan kan ha høyst %1 bånd</source>
        <translation>a band plan can have at most %1 bands</translation>
    </message>
    <message>
        <source>«%1»: ingen bånd i filen (ett per linje: navn;fra_MHz;til_MHz)</source>
        <translation>“%1”: no bands in the file (one per line: name;from_MHz;to_MHz)</translation>
    </message>
    <message>
        <source>«%1» finnes ikke eller er ingen vanlig fil</source>
        <translation>“%1” does not exist or is no ordinary file</translation>
    </message>
    <message>
        <source>«%1» er for stor til å være en båndplan (høyst 1 MB)</source>
        <translation>“%1” is too large to be a band plan (at most 1 MB)</translation>
    </message>
    <message>
        <source>«%1» kunne ikke leses</source>
        <translation>“%1” could not be read</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>R heltrukket, X stiplet</source>
        <translation>R solid, X dashed</translation>
    </message>
    <message>
        <source>i impedansdiagrammet ohm-aksen videre / smalere</source>
        <translation>in the impedance chart the ohm axis wider / narrower</translation>
    </message>
    <message>
        <source>Frekvens (MHz)</source>
        <translation>Frequency (MHz)</translation>
    </message>
    <message>
        <source>Ingen filer – klikk «Åpne...» eller dra S1P-filer inn i vinduet</source>
        <translation>No files – click “Open...” or drag S1P files into the window</translation>
    </message>
    <message>
        <source>… og %1 til</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Smith, normert til %1 Ω</source>
        <translation>Smith, normalised to %1 Ω</translation>
    </message>
    <message>
        <source>Smith, normert til %1 Ω (filenes referanse)</source>
        <translation>Smith, normalised to %1 Ω (the files’ reference)</translation>
    </message>
    <message>
        <source>Smith, normert til %1 Ω (filene har ulik referanse)</source>
        <translation>Smith, normalised to %1 Ω (the files have different references)</translation>
    </message>
    <message>
        <source>%1: %2 MHz, %3, SWR %4</source>
        <translation>%1: %2 MHz, %3, SWR %4</translation>
    </message>
    <message>
        <source>Ingen målepunkter i visningen</source>
        <translation>No measured points in view</translation>
    </message>
    <message>
        <source>Pekeren: %1, SWR %2</source>
        <translation>Pointer: %1, SWR %2</translation>
    </message>
    <message>
        <source>i Smith-diagrammet ett målepunkt, ti med Shift</source>
        <translation>in the Smith chart one point, ten with Shift</translation>
    </message>
    <message>
        <source>i Smith-diagrammet til sporets ende</source>
        <translation>in the Smith chart to the end of the trace</translation>
    </message>
    <message>
        <source>mål</source>
        <translation>target</translation>
    </message>
</context>
<context>
    <name>Filbeskrivelse</name>
    <message>
        <source>linje %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>linjene %1 med flere</source>
        <translation>lines %1 and more</translation>
    </message>
    <message>
        <source>linjene %1 og %2</source>
        <translation>lines %1 and %2</translation>
    </message>
    <message>
        <source>Impedanser (Z-parametre), regnet om til refleksjon mot referansen</source>
        <translation>Impedances (Z parameters), converted to reflection against the reference</translation>
    </message>
    <message>
        <source>Admittanser (Y-parametre), regnet om til refleksjon mot referansen</source>
        <translation>Admittances (Y parameters), converted to reflection against the reference</translation>
    </message>
</context>
<context>
    <name>Filliste</name>
    <message>
        <source>Filene ligger i %1 – Ctrl+B velger båndplan</source>
        <translation>The files lie in %1 – Ctrl+B chooses the band plan</translation>
    </message>
    <message>
        <source>Enhet %1, format %2, referanse %3 ohm</source>
        <translation>Unit %1, format %2, reference %3 ohm</translation>
    </message>
    <message>
        <source>%1 punkter, %2–%3 MHz</source>
        <translation>%1 points, %2–%3 MHz</translation>
    </message>
    <message>
        <source>Lest som %1</source>
        <translation>Read as %1</translation>
    </message>
    <message>
        <source>Lest som %1 (ingen impedans)</source>
        <translation>Read as %1 (no impedance)</translation>
    </message>
    <message>
        <source>%1 linjer (linje %2–%3) over tabellens overskrift ble hoppet over som tittel</source>
        <translation>%1 lines (lines %2–%3) above the table’s header were skipped as a title</translation>
    </message>
    <message>
        <source>Linje %1 over tabellens overskrift ble hoppet over som tittel</source>
        <translation>Line %1 above the table’s header was skipped as a title</translation>
    </message>
    <message>
        <source>Linjene %1 og %2 over tabellens overskrift ble hoppet over som tittel</source>
        <translation>Lines %1 and %2 above the table’s header were skipped as a title</translation>
    </message>
    <message>
        <source>Ingen linjer ble forkastet</source>
        <translation>No lines were discarded</translation>
    </message>
    <message>
        <source>1 linje kunne ikke brukes og ble forkastet</source>
        <translation>1 line could not be used and was discarded</translation>
    </message>
    <message>
        <source>%1 linjer kunne ikke brukes og ble forkastet</source>
        <translation>%1 lines could not be used and were discarded</translation>
    </message>
    <message>
        <source>Vist %1: kabelen er tatt bort fra målingen</source>
        <translation>Shown %1: the cable is taken out of the measurement</translation>
    </message>
    <message>
        <source>Vist som målt: matekabelen (%1) er ikke brukt. %2 Den brukes når den kan.</source>
        <translation>Shown as measured: the feedline (%1) is not applied. %2 It is applied when it can be.</translation>
    </message>
    <message>
        <source>Filen finnes ikke lenger; punktene er fra den siste lesingen</source>
        <translation>The file no longer exists; the points are from the last read</translation>
    </message>
    <message>
        <source>Kunne ikke leses på nytt; punktene er fra den forrige lesingen</source>
        <translation>Could not be read again; the points are from the previous read</translation>
    </message>
    <message>
        <source>Kunne ikke lese %1:
%2</source>
        <translation>Could not read %1:
%2</translation>
    </message>
    <message>
        <source>Kunne ikke lese %1 av %2 filer:</source>
        <translation>Could not read %1 of %2 files:</translation>
    </message>
    <message>
        <source>… og %1 til (se detaljene)</source>
        <translation>… and %1 more (see the details)</translation>
    </message>
    <message>
        <source>Mappen «%1» finnes ikke lenger. Innlesingen stoppet etter %2 av %3 filer.</source>
        <translation>The folder “%1” no longer exists. Reading stopped after %2 of %3 files.</translation>
    </message>
</context>
<context>
    <name>Forklaring</name>
    <message>
        <source>ingen impedans i denne filen</source>
        <translation>no impedance in this file</translation>
    </message>
    <message>
        <source>dipp %1 MHz, SWR %2</source>
        <translation>dip %1 MHz, SWR %2</translation>
    </message>
    <message>
        <source>(utenfor båndet)</source>
        <translation>(outside the band)</translation>
    </message>
    <message>
        <source>ingen dipp</source>
        <translation>no dip</translation>
    </message>
    <message>
        <source>i båndet: SWR %1 på %2 MHz, %3–%4</source>
        <translation>in band: SWR %1 at %2 MHz, %3–%4</translation>
    </message>
    <message>
        <source>SWR ≤ 2: %1, resonans %2</source>
        <translation>SWR ≤ 2: %1, resonance %2</translation>
    </message>
    <message>
        <source>dipp %1 kHz, SWR %2</source>
        <translation>dip %1 kHz, SWR %2</translation>
    </message>
    <message>
        <source>SWR midt i båndet %1</source>
        <translation>SWR at band centre %1</translation>
    </message>
</context>
<context>
    <name>Historikk</name>
    <message>
        <source>Tid</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Dipp (MHz)</source>
        <translation>Dip (MHz)</translation>
    </message>
    <message>
        <source>SWR i dippen</source>
        <translation>SWR at the dip</translation>
    </message>
    <message>
        <source>●  dippens frekvens (venstre akse)    ■  SWR i dippen (høyre akse)    ▲  ingen dipp i båndet</source>
        <translation>●  dip frequency (left axis)    ■  SWR at the dip (right axis)    ▲  no dip in the band</translation>
    </message>
    <message>
        <source>Velg et bånd for å se historikken</source>
        <translation>Choose a band to see its history</translation>
    </message>
    <message>
        <source>%1, ingen dipp i båndet</source>
        <translation>%1, no dip in the band</translation>
    </message>
    <message>
        <source>%1, dipp %2 MHz, SWR %3</source>
        <translation>%1, dip %2 MHz, SWR %3</translation>
    </message>
    <message>
        <source>, bredde (SWR 2) %1 kHz</source>
        <translation>, width (SWR 2) %1 kHz</translation>
    </message>
    <message>
        <source>navn</source>
        <translation>name</translation>
    </message>
    <message>
        <source>kommentar</source>
        <translation>comment</translation>
    </message>
    <message>
        <source>endret</source>
        <translation>modified</translation>
    </message>
    <message>
        <source>ukjent tid</source>
        <translation>unknown time</translation>
    </message>
    <message>
        <source>Kilde</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Fil</source>
        <translation>File</translation>
    </message>
    <message>
        <source>SWR midt</source>
        <translation>SWR centre</translation>
    </message>
    <message>
        <source>Bredde SWR 2 (kHz)</source>
        <translation>Width SWR 2 (kHz)</translation>
    </message>
    <message>
        <source>Resonans (MHz)</source>
        <translation>Resonance (MHz)</translation>
    </message>
    <message>
        <source>Historikk for %1</source>
        <translation>History of %1</translation>
    </message>
</context>
<context>
    <name>Kabelkilde</name>
    <message>
        <source>datablad for Belden 8259 (RG-58A/U)</source>
        <translation>Belden 8259 (RG-58A/U) datasheet</translation>
    </message>
    <message>
        <source>www.ac6la.com: Belden 9258 (RG-8X), som i AntScope2s tabell</source>
        <translation>www.ac6la.com: Belden 9258 (RG-8X), as in AntScope2’s table</translation>
    </message>
    <message>
        <source>www.ac6la.com: Belden 8267 (RG-213), som i AntScope2s tabell</source>
        <translation>www.ac6la.com: Belden 8267 (RG-213), as in AntScope2’s table</translation>
    </message>
    <message>
        <source>datablad for Times Microwave LMR-240</source>
        <translation>Times Microwave LMR-240 datasheet</translation>
    </message>
    <message>
        <source>datablad for Times Microwave LMR-400</source>
        <translation>Times Microwave LMR-400 datasheet</translation>
    </message>
    <message>
        <source>datablad for Times Microwave LMR-600</source>
        <translation>Times Microwave LMR-600 datasheet</translation>
    </message>
    <message>
        <source>www.ac6la.com: Belden 9913 (RG-8), som i AntScope2s tabell</source>
        <translation>www.ac6la.com: Belden 9913 (RG-8), as in AntScope2’s table</translation>
    </message>
    <message>
        <source>datablad for SSB-Electronic Ecoflex 10</source>
        <translation>SSB-Electronic Ecoflex 10 datasheet</translation>
    </message>
    <message>
        <source>AC6LA TLDetails: Belden 8241 (RG-59/U), senterleder av kobberbelagt stål</source>
        <translation>AC6LA TLDetails: Belden 8241 (RG-59/U), copper-clad steel centre conductor</translation>
    </message>
    <message>
        <source>AC6LA TLDetails: generisk 450 Ω vindusledning, tørr</source>
        <translation>AC6LA TLDetails: generic 450 Ω window line, dry</translation>
    </message>
</context>
<context>
    <name>Kabeltabell</name>
    <message>
        <source>venter navn, Z0, VF, k1, k2, enhet og gjerne frekvens, skilt med komma (6 eller 7 felt), fant %1</source>
        <translation>expected name, Z0, VF, k1, k2, unit and perhaps a frequency, separated by commas (6 or 7 fields), found %1</translation>
    </message>
    <message>
        <source>kabelen mangler navn</source>
        <translation>the cable has no name</translation>
    </message>
    <message>
        <source>navnet er lengre enn %1 tegn</source>
        <translation>the name is longer than %1 characters</translation>
    </message>
    <message>
        <source>navnet %1 er et tall; gi kabelen et navn med bokstaver</source>
        <translation>the name %1 is a number; give the cable a name with letters</translation>
    </message>
    <message>
        <source>navnet kan ikke begynne med «aapen:» eller «kort:»</source>
        <translation>the name cannot begin with “aapen:” or “kort:”</translation>
    </message>
    <message>
        <source>%1 %2 er ikke et tall (med punktum som desimaltegn)</source>
        <translation>%1 %2 is not a number (with a point as the decimal sign)</translation>
    </message>
    <message>
        <source>Z0 må ligge mellom 1 og 1000 Ω, ikke %1</source>
        <translation>Z0 must be between 1 and 1000 Ω, not %1</translation>
    </message>
    <message>
        <source>hastighetsfaktoren må ligge mellom 0,1 og 1, ikke %1</source>
        <translation>the velocity factor must be between 0.1 and 1, not %1</translation>
    </message>
    <message>
        <source>tapet kan ikke være negativt (k1 %1, k2 %2)</source>
        <translation>the loss cannot be negative (k1 %1, k2 %2)</translation>
    </message>
    <message>
        <source>enheten må være 0 (dB/100 fot), 1 (dB/fot), 2 (dB/100 m) eller 3 (dB/m), ikke %1</source>
        <translation>the unit must be 0 (dB/100 ft), 1 (dB/ft), 2 (dB/100 m) or 3 (dB/m), not %1</translation>
    </message>
    <message>
        <source>frekvensen tapet gjelder ved må være 0 MHz eller mer, ikke %1</source>
        <translation>the frequency the loss holds at must be 0 MHz or more, not %1</translation>
    </message>
    <message>
        <source>tapet er for stort til å regnes med</source>
        <translation>the loss is too large to calculate with</translation>
    </message>
    <message>
        <source>linjen har tegn som verken er UTF-8 eller UTF-16, eller styretegn</source>
        <translation>the line has characters that are neither UTF-8 nor UTF-16, or control characters</translation>
    </message>
    <message>
        <source>%1 er navnet på en kabel Kurvelo kjenner fra før (%2); gi den et annet navn</source>
        <translation>%1 is the name of a cable Kurvelo already knows (%2); give it another name</translation>
    </message>
    <message>
        <source>navnet %1 er brukt før, på linje %2</source>
        <translation>the name %1 is used before, on line %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>filen finnes ikke eller er ingen vanlig fil</source>
        <translation>the file does not exist or is no regular file</translation>
    </message>
    <message>
        <source>filen er for stor til å være en kabeltabell (høyst 1 MB)</source>
        <translation>the file is too large to be a cable table (at most 1 MB)</translation>
    </message>
    <message>
        <source>filen kunne ikke leses</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>%1 linjer til i %2 er ikke tatt med.</source>
        <translation>%1 more lines in %2 are not included.</translation>
    </message>
    <message>
        <source>Kabeltabellen %1 er ikke tatt i bruk: %2.</source>
        <translation>The cable table %1 is not used: %2.</translation>
    </message>
    <message>
        <source>Linje %1 i %2 er ikke tatt med: %3.</source>
        <translation>Line %1 in %2 is not included: %3.</translation>
    </message>
</context>
<context>
    <name>Kabeltyper</name>
    <message>
        <source>Tap i dB/100 m ved hver frekvens, og hvor tallene er fra.</source>
        <translation>Loss in dB/100 m at each frequency, and where the figures come from.</translation>
    </message>
    <message>
        <source>Kabel</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Kilde</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Kablene fra AntScope2: kabeltabellen © 2016-2020 Rig Expert Ukraine Ltd., under MIT-lisens (se pakkens copyright-fil).</source>
        <translation>The cables from AntScope2: the cable table © 2016-2020 Rig Expert Ukraine Ltd., under the MIT licence (see the package’s copyright file).</translation>
    </message>
    <message>
        <source>Ingen kjent kabel passer «%1».</source>
        <translation>No known cable fits “%1”.</translation>
    </message>
</context>
<context>
    <name>Kalibrering</name>
    <message>
        <source>kortslutningen</source>
        <translation>the short</translation>
    </message>
    <message>
        <source>den åpne</source>
        <translation>the open</translation>
    </message>
    <message>
        <source>lasten</source>
        <translation>the load</translation>
    </message>
    <message>
        <source>%1 («%2»)</source>
        <translation>%1 (“%2”)</translation>
    </message>
    <message>
        <source>linje %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>er ingen kalibrering fra Kurvelo (første linje er ikke «%1»)</source>
        <translation>is no calibration from Kurvelo (the first line is not “%1”)</translation>
    </message>
    <message>
        <source>en ny opsjonslinje etter tallene</source>
        <translation>a new option line after the numbers</translation>
    </message>
    <message>
        <source>venter «# MHz KAL RI R 50» (enhet, KAL, RI og referansen)</source>
        <translation>expected “# MHz KAL RI R 50” (unit, KAL, RI and the reference)</translation>
    </message>
    <message>
        <source>tall før opsjonslinjen «# MHz KAL RI R 50»</source>
        <translation>numbers before the option line “# MHz KAL RI R 50”</translation>
    </message>
    <message>
        <source>venter 7 tall (frekvensen og tre ledd, hvert som re og im), fant %1 ord</source>
        <translation>expected 7 numbers (the frequency and three terms, each as re and im), found %1 words</translation>
    </message>
    <message>
        <source>«%1» er ikke et tall</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>frekvensen må være 0 eller mer</source>
        <translation>the frequency must be 0 or more</translation>
    </message>
    <message>
        <source>%1 MHz er ikke over frekvensen før (%2 MHz)</source>
        <translation>%1 MHz is not above the frequency before (%2 MHz)</translation>
    </message>
    <message>
        <source>refleksjonssporingen (e10e01) er null</source>
        <translation>the reflection tracking (e10e01) is zero</translation>
    </message>
    <message>
        <source>mangler opsjonslinjen «# MHz KAL RI R 50» og tallene</source>
        <translation>lacks the option line “# MHz KAL RI R 50” and the numbers</translation>
    </message>
    <message>
        <source>har ingen frekvenser</source>
        <translation>has no frequencies</translation>
    </message>
    <message>
        <source>«%1» finnes ikke</source>
        <translation>“%1” does not exist</translation>
    </message>
    <message>
        <source>«%1» kan ikke leses</source>
        <translation>“%1” cannot be read</translation>
    </message>
    <message>
        <source>«%1» er for stor til å være en kalibrering (over 64 MB)</source>
        <translation>“%1” is too large to be a calibration (over 64 MB)</translation>
    </message>
    <message>
        <source>«%1» %2</source>
        <translation>“%1” %2</translation>
    </message>
    <message>
        <source>filen har bare SWR; en standard trenger refleksjonen med fase</source>
        <translation>the file has SWR alone; a standard needs the reflection with its phase</translation>
    </message>
    <message>
        <source>Kunne ikke lese %1: %2</source>
        <translation>Could not read %1: %2</translation>
    </message>
    <message>
        <source>ideelle standarder</source>
        <translation>ideal standards</translation>
    </message>
    <message>
        <source>%1 etter «%2»</source>
        <translation>%1 by “%2”</translation>
    </message>
    <message>
        <source>kortslutning</source>
        <translation>short</translation>
    </message>
    <message>
        <source>åpen</source>
        <translation>open</translation>
    </message>
    <message>
        <source>last</source>
        <translation>load</translation>
    </message>
    <message>
        <source>%1 har bare SWR, ingen fase: en standard må måles med refleksjonen (S11).</source>
        <translation>%1 has SWR alone, no phase: a standard must be measured with its reflection (S11).</translation>
    </message>
    <message>
        <source>%1 har %2 punkter, kortslutningen %3: standardene må måles ved de samme frekvensene.</source>
        <translation>%1 has %2 points, the short %3: the standards must be measured at the same frequencies.</translation>
    </message>
    <message>
        <source>Punkt %1 av %2 ligger ved %3 MHz, kortslutningens ved %4 MHz: standardene må måles ved de samme frekvensene.</source>
        <translation>Point %1 of %2 lies at %3 MHz, the short’s at %4 MHz: the standards must be measured at the same frequencies.</translation>
    </message>
    <message>
        <source>%1 har referanse %2 Ω, kortslutningen %3 Ω: standardene må ha samme referanse.</source>
        <translation>%1 has reference %2 Ω, the short %3 Ω: the standards must have the same reference.</translation>
    </message>
    <message>
        <source>%1 og %2 er målt bare %3 fra hverandre ved %4 MHz: er samme standard koblet til to ganger, eller en ikke koblet til? Kalibreringen ville dele på nesten null der.</source>
        <translation>%1 and %2 are measured only %3 apart at %4 MHz: was the same standard connected twice, or one not connected? The calibration would divide by almost zero there.</translation>
    </message>
    <message>
        <source>Etter settet ligger %1 og %2 bare %3 fra hverandre ved %4 MHz: da skiller standardene seg ikke fra hverandre der. Er forsinkelsen riktig?</source>
        <translation>By the kit, %1 and %2 lie only %3 apart at %4 MHz: the standards do not differ from each other there. Is the delay right?</translation>
    </message>
    <message>
        <source>Settets fil for %1 dekker %2–%3 MHz, men standardene er målt ved %4 MHz: en standard gjettes ikke utenfor filen sin.</source>
        <translation>The kit’s file for %1 covers %2–%3 MHz, but the standards are measured at %4 MHz: a standard is not guessed outside its file.</translation>
    </message>
    <message>
        <source>Standardene gir ingen tallverdi for feilleddene ved %1 MHz.</source>
        <translation>The standards give no numeric value for the error terms at %1 MHz.</translation>
    </message>
    <message>
        <source>Frekvensene stiger ikke ved %1 MHz (punkt %2): hver frekvens må stå én gang, i stigende rekkefølge.</source>
        <translation>The frequencies do not rise at %1 MHz (point %2): each frequency must appear once, in rising order.</translation>
    </message>
    <message>
        <source>%1 har ingen tallverdi for refleksjonen ved %2 MHz (punkt %3).</source>
        <translation>%1 has no numeric value for the reflection at %2 MHz (point %3).</translation>
    </message>
    <message>
        <source>Settets verdier for %1 kan ikke brukes: forsinkelse og tap må være 0 eller mer, offset-Z0 over 0, og alle tall endelige.</source>
        <translation>The kit’s values for %1 cannot be used: delay and loss must be 0 or more, offset Z0 above 0, and every number finite.</translation>
    </message>
    <message>
        <source>Filen har bare SWR, ingen fase: den kan ikke kalibreres. Kalibreringen er ikke brukt.</source>
        <translation>The file has SWR alone, no phase: it cannot be calibrated. The calibration is not used.</translation>
    </message>
    <message>
        <source>Kalibreringen gjelder %1–%2 MHz, målingen %3–%4 MHz: ingen punkter å kalibrere. Kalibreringen er ikke brukt.</source>
        <translation>The calibration covers %1–%2 MHz, the measurement %3–%4 MHz: no points to calibrate. The calibration is not used.</translation>
    </message>
    <message>
        <source>Kalibreringen gir refleksjon over %1 i %2 av %3 punkter (mest %4 ved %5 MHz): den hører kanskje til et annet oppsett (en annen kabel, port eller analysator). Kalibreringen er ikke brukt.</source>
        <translation>The calibration gives a reflection above %1 at %2 of %3 points (at most %4 at %5 MHz): it may belong to another setup (another cable, port or analyser). The calibration is not used.</translation>
    </message>
    <message>
        <source>Kalibreringen gir ingen tallverdi ved %1 MHz. Kalibreringen er ikke brukt.</source>
        <translation>The calibration gives no numeric value at %1 MHz. The calibration is not used.</translation>
    </message>
    <message>
        <source>Kalibreringen har referanse %1 Ω; målingen er regnet om til den og tilbake.</source>
        <translation>The calibration has reference %1 Ω; the measurement is converted to it and back.</translation>
    </message>
    <message>
        <source>%1 punkt over 1 etter kalibreringen, mest %2 ved %3 MHz (SWR ∞ der).</source>
        <translation>%1 point above 1 after the calibration, at most %2 at %3 MHz (SWR ∞ there).</translation>
    </message>
    <message>
        <source>%1 punkter over 1 etter kalibreringen, mest %2 ved %3 MHz (SWR ∞ der).</source>
        <translation>%1 points above 1 after the calibration, at most %2 at %3 MHz (SWR ∞ there).</translation>
    </message>
    <message>
        <source>%1 punkt ligger utenfor kalibreringen (%2–%3 MHz) og er ikke kalibrert.</source>
        <translation>%1 point lies outside the calibration (%2–%3 MHz) and is not calibrated.</translation>
    </message>
    <message>
        <source>%1 punkter ligger utenfor kalibreringen (%2–%3 MHz) og er ikke kalibrert.</source>
        <translation>%1 points lie outside the calibration (%2–%3 MHz) and are not calibrated.</translation>
    </message>
    <message>
        <source>ikke lagret</source>
        <translation>not saved</translation>
    </message>
    <message>
        <source>standarder etter et beskrevet sett</source>
        <translation>standards by a described kit</translation>
    </message>
    <message>
        <source>%1, %2–%3 MHz, %4 punkter, laget %5, %6</source>
        <translation>%1, %2–%3 MHz, %4 points, made %5, %6</translation>
    </message>
    <message>
        <source>kalibrert</source>
        <translation>calibrated</translation>
    </message>
    <message>
        <source>rå: ikke kalibrert</source>
        <translation>raw: not calibrated</translation>
    </message>
    <message>
        <source>Kalibrert med %1</source>
        <translation>Calibrated with %1</translation>
    </message>
    <message>
        <source>Merket som rå måling, men ikke kalibrert: %1</source>
        <translation>Marked as a raw measurement, but not calibrated: %1</translation>
    </message>
    <message>
        <source>ingen kalibrering er valgt.</source>
        <translation>no calibration is chosen.</translation>
    </message>
    <message>
        <source>ingen kalibrering: %1</source>
        <translation>no calibration: %1</translation>
    </message>
    <message>
        <source>allerede kalibrert med «%1»; den kalibreres ikke en gang til</source>
        <translation>already calibrated with “%1”; it is not calibrated again</translation>
    </message>
</context>
<context>
    <name>Kilder</name>
    <message>
        <source>kjenner ikke igjen formen: %1</source>
        <translation>does not recognise the format: %1</translation>
    </message>
    <message>
        <source>linje %1 («%2») er tall uten en opsjonslinje («# MHz S MA R 50») eller en tabelloverskrift foran seg</source>
        <translation>line %1 (“%2”) is numbers without an option line (“# MHz S MA R 50”) or a table header before it</translation>
    </message>
    <message>
        <source>linje %1 («%2») er verken en Touchstone-opsjonslinje («# MHz S MA R 50») eller overskriften til en tabell</source>
        <translation>line %1 (“%2”) is neither a Touchstone option line (“# MHz S MA R 50”) nor the header of a table</translation>
    </message>
    <message>
        <source>filen har verken en Touchstone-opsjonslinje eller en tabell med overskrift</source>
        <translation>the file has neither a Touchstone option line nor a table with a header</translation>
    </message>
</context>
<context>
    <name>Klipprad</name>
    <message>
        <source>klipp %1 cm</source>
        <translation>cut %1 cm</translation>
    </message>
    <message>
        <source>skjøt på %1 cm</source>
        <translation>add %1 cm</translation>
    </message>
    <message>
        <source>for lang</source>
        <translation>too long</translation>
    </message>
    <message>
        <source>for kort</source>
        <translation>too short</translation>
    </message>
    <message>
        <source>i resonans</source>
        <translation>resonant</translation>
    </message>
    <message>
        <source>ingen dipp i båndet</source>
        <translation>no dip in the band</translation>
    </message>
    <message>
        <source>målet er ingen frekvens</source>
        <translation>the target is no frequency</translation>
    </message>
    <message>
        <source>X ved målet sier noe annet enn dippen</source>
        <translation>X at the target disagrees with the dip</translation>
    </message>
    <message>
        <source>oppgi lengden for å få centimeter</source>
        <translation>give the length to get centimetres</translation>
    </message>
    <message>
        <source>A har ingen dipp i båndet</source>
        <translation>A has no dip in the band</translation>
    </message>
    <message>
        <source>B har ingen dipp i båndet</source>
        <translation>B has no dip in the band</translation>
    </message>
    <message>
        <source>A og B har ingen dipp i båndet</source>
        <translation>A and B have no dip in the band</translation>
    </message>
    <message>
        <source>A eller B har ingen dipp i båndet</source>
        <translation>A or B has no dip in the band</translation>
    </message>
    <message>
        <source>A og B trenger hver sin lengde</source>
        <translation>A and B each need a length</translation>
    </message>
    <message>
        <source>A og B har dippen på samme frekvens</source>
        <translation>A and B have the dip at the same frequency</translation>
    </message>
    <message>
        <source>A og B har samme lengde</source>
        <translation>A and B have the same length</translation>
    </message>
    <message>
        <source>tilpasningen gir ingen rimelig antenne (endeeffekten er større enn lengdene)</source>
        <translation>the fit gives no reasonable antenna (the end effect is larger than the lengths)</translation>
    </message>
    <message>
        <source>Endeeffekten er negativ, %1 % av den korteste lengden; stemmer lengdene til A og B?</source>
        <translation>The end effect is negative, %1 % of the shorter length; are the lengths of A and B right?</translation>
    </message>
    <message>
        <source>A+B: ingen tilpasning; %1.</source>
        <translation>A+B: no fit; %1.</translation>
    </message>
    <message>
        <source>A+B: endeeffekt n = %1 m; %2 m gir %3 MHz.</source>
        <translation>A+B: end effect n = %1 m; %2 m gives %3 MHz.</translation>
    </message>
    <message>
        <source>A+B: endeeffekt n = %1 m.</source>
        <translation>A+B: end effect n = %1 m.</translation>
    </message>
    <message>
        <source>målet er vel skrevet i kHz: skriv %1 for %2 kHz (%2 MHz ligger langt over %3)</source>
        <translation>the target is probably written in kHz: write %1 for %2 kHz (%2 MHz lies far above %3)</translation>
    </message>
    <message>
        <source>målet ligger utenfor %1 (%2–%3 MHz)</source>
        <translation>the target lies outside %1 (%2–%3 MHz)</translation>
    </message>
    <message>
        <source>lengden må være fra %1 til %2 m</source>
        <translation>the length must be from %1 to %2 m</translation>
    </message>
    <message>
        <source>målet må være fra %1 til %2 MHz</source>
        <translation>the target must be from %1 to %2 MHz</translation>
    </message>
    <message>
        <source>Klippråd for %1, mål %2 MHz</source>
        <translation>Trim advice for %1, target %2 MHz</translation>
    </message>
    <message>
        <source>endeeffekt n = %1 m</source>
        <translation>end effect n = %1 m</translation>
    </message>
    <message>
        <source>Fil</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Lengde (m)</source>
        <translation>Length (m)</translation>
    </message>
    <message>
        <source>Dipp (MHz)</source>
        <translation>Dip (MHz)</translation>
    </message>
    <message>
        <source>Endring av lengden</source>
        <translation>Change of length</translation>
    </message>
    <message>
        <source>Ny lengde (m)</source>
        <translation>New length (m)</translation>
    </message>
    <message>
        <source>Klipp / skjøt</source>
        <translation>Cut / add</translation>
    </message>
    <message>
        <source>Første steg</source>
        <translation>First step</translation>
    </message>
    <message>
        <source>X ved målet</source>
        <translation>X at target</translation>
    </message>
    <message>
        <source>Merknad</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Antenner med spoler eller feller og flerbåndsantenner følger ikke forholdsregelen.</source>
        <translation>Antennas with coils or traps, and multiband antennas, do not follow the ratio rule.</translation>
    </message>
    <message>
        <source>for langt unna til at forholdsregelen holder; klipp i flere steg</source>
        <translation>too far off for the ratio rule to hold; cut in several steps</translation>
    </message>
    <message>
        <source>for langt unna til at forholdsregelen holder; skjøt på og mål igjen</source>
        <translation>too far off for the ratio rule to hold; add wire and measure again</translation>
    </message>
</context>
<context>
    <name>Leser</name>
    <message>
        <source>%1 «%2»: %3</source>
        <translation>%1 “%2”: %3</translation>
    </message>
    <message>
        <source>Kan ikke åpne</source>
        <translation>Cannot open</translation>
    </message>
    <message>
        <source>Kan ikke lese</source>
        <translation>Cannot read</translation>
    </message>
    <message>
        <source>Kan ikke lese «%1»: det er ingen vanlig fil</source>
        <translation>Cannot read “%1”: it is no ordinary file</translation>
    </message>
    <message>
        <source>Filen er lagret som UTF-16, men byte %1 og videre er ikke gyldig UTF-16</source>
        <translation>The file is saved as UTF-16, but byte %1 onwards is not valid UTF-16</translation>
    </message>
    <message>
        <source>Fant ingen målepunkter i filen</source>
        <translation>Found no measured points in the file</translation>
    </message>
    <message>
        <source>Fant bare 1 målepunkt i filen; det trengs minst %1</source>
        <translation>Found only 1 measured point in the file; at least %1 are needed</translation>
    </message>
    <message>
        <source>Fant bare %1 målepunkter i filen; det trengs minst %2</source>
        <translation>Found only %1 measured points in the file; at least %2 are needed</translation>
    </message>
    <message>
        <source>Bare S-parametre støttes (filen har %1)</source>
        <translation>Only S parameters are supported (the file has %1)</translation>
    </message>
    <message>
        <source>frekvensen er for stor til å regnes om til MHz</source>
        <translation>the frequency is too large to convert to MHz</translation>
    </message>
    <message>
        <source>impedansen er for stor for et tall (er referansen på opsjonslinjen rimelig?)</source>
        <translation>the impedance is too large for a number (is the reference on the option line reasonable?)</translation>
    </message>
    <message>
        <source>linje %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Filen ble endret mens den ble lest</source>
        <translation>The file was changed while it was read</translation>
    </message>
    <message>
        <source>Filen er for stor til å leses</source>
        <translation>The file is too large to read</translation>
    </message>
    <message>
        <source>Systemet kunne ikke lese filen nå (%1)</source>
        <translation>The system could not read the file now (%1)</translation>
    </message>
    <message>
        <source>: linjen er for lang (over 1 MB)</source>
        <translation>: the line is too long (over 1 MB)</translation>
    </message>
    <message>
        <source>linje %1%2</source>
        <translation>line %1%2</translation>
    </message>
    <message>
        <source>: S-parametre etter %1; nettverksdataene må stå foran dem</source>
        <translation>: S parameters after %1; the network data must come before them</translation>
    </message>
    <message>
        <source>: ventet 5 tall (støyparametre), fant %1</source>
        <translation>: expected 5 numbers (noise parameters), found %1</translation>
    </message>
    <message>
        <source>: «%1» er ikke et tall</source>
        <translation>: “%1” is not a number</translation>
    </message>
    <message>
        <source>: posten slutter etter %1 av %2 tall</source>
        <translation>: the record ends after %1 of %2 numbers</translation>
    </message>
    <message>
        <source>støyparametrene</source>
        <translation>the noise parameters</translation>
    </message>
    <message>
        <source>: ventet %1 tall for en fil med %2 porter, fant %3 (stemmer filendelsen med antall porter?)</source>
        <translation>: expected %1 numbers for a file of %2 ports, found %3 (does the file extension match the number of ports?)</translation>
    </message>
    <message>
        <source>S11 fra %1-port-fil</source>
        <translation>S11 from a %1-port file</translation>
    </message>
    <message>
        <source>: noe etter [End]</source>
        <translation>: something after [End]</translation>
    </message>
    <message>
        <source>: data før [Network Data]</source>
        <translation>: data before [Network Data]</translation>
    </message>
    <message>
        <source>: [Reference] må være en motstand over null (ohm)</source>
        <translation>: [Reference] must be a resistance above zero (ohms)</translation>
    </message>
    <message>
        <source>: nøkkelordet mangler «]»</source>
        <translation>: the keyword lacks “]”</translation>
    </message>
    <message>
        <source>: bare Touchstone versjon 2.0 og 2.1 kan leses</source>
        <translation>: only Touchstone versions 2.0 and 2.1 can be read</translation>
    </message>
    <message>
        <source>: [Number of Ports] må være fra 1 til 4</source>
        <translation>: [Number of Ports] must be from 1 to 4</translation>
    </message>
    <message>
        <source>: [Number of Frequencies] må være et helt tall over null</source>
        <translation>: [Number of Frequencies] must be a whole number above zero</translation>
    </message>
    <message>
        <source>: bare [Matrix Format] Full kan leses</source>
        <translation>: only [Matrix Format] Full can be read</translation>
    </message>
    <message>
        <source>: «%1» er ingen port i [Mixed-Mode Order] (som D1,2, C1,2 eller S1)</source>
        <translation>: “%1” is no port in [Mixed-Mode Order] (such as D1,2, C1,2 or S1)</translation>
    </message>
    <message>
        <source>: [Mixed-Mode Order] har %1 porter, filen %2</source>
        <translation>: [Mixed-Mode Order] has %1 ports, the file %2</translation>
    </message>
    <message>
        <source>: filen har blandede moduser ([Mixed-Mode Order]) uten port 1 alene (S1); S11 kan ikke leses av den</source>
        <translation>: the file has mixed modes ([Mixed-Mode Order]) without port 1 on its own (S1); S11 cannot be read from it</translation>
    </message>
    <message>
        <source>[Number of Frequencies] sier %1, men dataene har %2</source>
        <translation>[Number of Frequencies] says %1, but the data have %2</translation>
    </message>
    <message>
        <source>ikke en Touchstone 2.0-fil: %1 mangler</source>
        <translation>not a Touchstone 2.0 file: %1 is missing</translation>
    </message>
    <message>
        <source>semikolon</source>
        <translation>semicolon</translation>
    </message>
    <message>
        <source>tabulator</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>komma</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>mellomrom</source>
        <translation>space</translation>
    </message>
    <message>
        <source>: %1 felt der overskriften har %2 (skilt med %3)</source>
        <translation>: %1 fields where the header has %2 (separated by %3)</translation>
    </message>
    <message>
        <source>: «%1» i kolonnen «%2» er ikke et tall</source>
        <translation>: “%1” in the column “%2” is not a number</translation>
    </message>
    <message>
        <source>filen har ingen tabell (ingen overskrift med kolonnenavn)</source>
        <translation>the file has no table (no header with column names)</translation>
    </message>
    <message>
        <source> («%1»): fant ingen frekvenskolonne (Freq, Frequency, Frekvens)</source>
        <translation> (“%1”): found no frequency column (Freq, Frequency, Frekvens)</translation>
    </message>
    <message>
        <source> («%1»): tabellen har bare overskriften, ingen rader</source>
        <translation> (“%1”): the table has only its header, no rows</translation>
    </message>
    <message>
        <source>: frekvensen er for stor til å regnes om til MHz</source>
        <translation>: the frequency is too large to convert to MHz</translation>
    </message>
    <message>
        <source>: impedansen er ikke et endelig tall</source>
        <translation>: the impedance is not a finite number</translation>
    </message>
    <message>
        <source>SWR %1 ved %2 MHz er under 1</source>
        <translation>SWR %1 at %2 MHz is below 1</translation>
    </message>
    <message>
        <source>et punkt er ikke et endelig tall</source>
        <translation>a point is not a finite number</translation>
    </message>
    <message>
        <source>R/X-tabell</source>
        <translation>R/X table</translation>
    </message>
    <message>
        <source>|Z|/fase-tabell</source>
        <translation>|Z|/phase table</translation>
    </message>
    <message>
        <source>SWR-tabell</source>
        <translation>SWR table</translation>
    </message>
    <message>
        <source>[Number of Ports] stemmer ikke med filendelsen .s%1p</source>
        <translation>[Number of Ports] does not match the file extension .s%1p</translation>
    </message>
    <message>
        <source>Filen finnes ikke</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>Filen kan ikke leses</source>
        <translation>The file cannot be read</translation>
    </message>
    <message>
        <source> («%1»): fant ikke S11, R og X, |Z| og fase, eller SWR</source>
        <translation> (“%1”): found no S11, R and X, |Z| and phase, or SWR</translation>
    </message>
    <message>
        <source>: impedansen er for stor for et tall</source>
        <translation>: the impedance is too large for a number</translation>
    </message>
    <message>
        <source>S11-tabell</source>
        <translation>S11 table</translation>
    </message>
    <message>
        <source>returtap-tabell</source>
        <translation>return loss table</translation>
    </message>
</context>
<context>
    <name>Markorer</name>
    <message>
        <source>utenfor målingen (%1–%2 MHz)</source>
        <translation>outside the measurement (%1–%2 MHz)</translation>
    </message>
    <message>
        <source>SWR %1</source>
        <translation>SWR %1</translation>
    </message>
    <message>
        <source>SWR %1, R %2, X %3</source>
        <translation>SWR %1, R %2, X %3</translation>
    </message>
    <message>
        <source>… og %1 fil til</source>
        <translation>… and %1 more file</translation>
    </message>
    <message>
        <source>… og %1 filer til</source>
        <translation>… and %1 more files</translation>
    </message>
    <message>
        <source>%1 − %2: %3 kHz</source>
        <translation>%1 − %2: %3 kHz</translation>
    </message>
</context>
<context>
    <name>Matekabel</name>
    <message>
        <source>Z0 må ligge mellom 1 og 1000 Ω</source>
        <translation>Z0 must lie between 1 and 1000 Ω</translation>
    </message>
    <message>
        <source>lengden må ligge mellom 0 og 100 km</source>
        <translation>the length must lie between 0 and 100 km</translation>
    </message>
    <message>
        <source>hastighetsfaktoren må ligge mellom 0,1 og 1</source>
        <translation>the velocity factor must lie between 0.1 and 1</translation>
    </message>
    <message>
        <source>tapet gis ved én eller to frekvenser</source>
        <translation>the loss is given at one or two frequencies</translation>
    </message>
    <message>
        <source>tapet gis som dB per 100 m (0 eller mer) ved en frekvens over 0 MHz</source>
        <translation>the loss is given as dB per 100 m (0 or more) at a frequency above 0 MHz</translation>
    </message>
    <message>
        <source>de to tapene må gjelde hver sin frekvens</source>
        <translation>the two losses must be at different frequencies</translation>
    </message>
    <message>
        <source>%1, kortsluttet</source>
        <translation>%1, shorted</translation>
    </message>
    <message>
        <source>%1, åpen</source>
        <translation>%1, open</translation>
    </message>
    <message>
        <source>%1 dB/100 m ved %2 MHz</source>
        <translation>%1 dB/100 m at %2 MHz</translation>
    </message>
    <message>
        <source>ved antennen (%1)</source>
        <translation>at the antenna (%1)</translation>
    </message>
    <message>
        <source>som målt: kabelen er ikke brukt</source>
        <translation>as measured: the cable is not applied</translation>
    </message>
    <message>
        <source>Filen har bare SWR, ingen impedans: kabelen kan ikke tas bort. Korreksjonen er ikke brukt.</source>
        <translation>The file has only SWR, no impedance: the cable cannot be taken out. The correction is not applied.</translation>
    </message>
    <message>
        <source>Korreksjonen gir refleksjon over %1 i %2 av %3 punkter (mest %4 ved %5): tapet i kabelen er satt for høyt, eller kabelen er en annen. Korreksjonen er ikke brukt.</source>
        <translation>The correction gives a reflection above %1 at %2 of %3 points (most %4 at %5): the cable’s loss is set too high, or it is another cable. The correction is not applied.</translation>
    </message>
    <message>
        <source>Korreksjonen gir ingen tallverdi ved %1: kabelen passer ikke til målingen. Korreksjonen er ikke brukt.</source>
        <translation>The correction gives no number at %1: the cable does not fit the measurement. The correction is not applied.</translation>
    </message>
    <message>
        <source>Kabelmålingen har referanse %1 Ω og er regnet om til målingens.</source>
        <translation>The cable measurement has a reference of %1 Ω and is converted to the measurement’s.</translation>
    </message>
    <message>
        <source>%1 punkt over 1 etter korreksjonen, mest %2 ved %3: tapet er kanskje satt litt for høyt (SWR ∞ der).</source>
        <translation>%1 point above 1 after the correction, most %2 at %3: the loss may be set a little too high (SWR ∞ there).</translation>
    </message>
    <message>
        <source>%1 punkter over 1 etter korreksjonen, mest %2 ved %3: tapet er kanskje satt litt for høyt (SWR ∞ der).</source>
        <translation>%1 points above 1 after the correction, most %2 at %3: the loss may be set a little too high (SWR ∞ there).</translation>
    </message>
    <message>
        <source>%1 punkter ligger utenfor kabelmålingen (%2–%3 MHz) og er ikke korrigert.</source>
        <translation>%1 points lie outside the cable measurement (%2–%3 MHz) and are not corrected.</translation>
    </message>
    <message>
        <source>Finner ingen fil der</source>
        <translation>Finds no file there</translation>
    </message>
    <message>
        <source>Filen er for stor til å være en kabelmåling (over 64 MB)</source>
        <translation>The file is too large to be a cable measurement (over 64 MB)</translation>
    </message>
    <message>
        <source>Kabelfilen har bare SWR, ingen impedans: en målt kabel trenger refleksjonen med fase (S11, eller R og X)</source>
        <translation>The cable file has only SWR, no impedance: a measured cable needs the reflection with its phase (S11, or R and X)</translation>
    </message>
    <message>
        <source>Kabelmålingen reflekterer mer enn alt: |Γ| %1 ved %2, %3 % over 1. En passiv kabel reflekterer høyst alt; er analysatoren kalibrert?</source>
        <translation>The cable measurement reflects more than everything: |Γ| %1 at %2, %3 % above 1. A passive cable reflects at most everything; is the analyser calibrated?</translation>
    </message>
    <message>
        <source>Kabelmålingen reflekterer nesten ingenting ved %1 (|Γ| %2): en kabel med åpen eller kortsluttet ende reflekterer. Er det en last som er målt?</source>
        <translation>The cable measurement reflects almost nothing at %1 (|Γ| %2): a cable with an open or shorted end reflects. Was a load measured?</translation>
    </message>
    <message>
        <source>Kabelmålingen sier ikke noe om lengden (for få punkter, eller fasen stiger).</source>
        <translation>The cable measurement says nothing of the length (too few points, or the phase rises).</translation>
    </message>
    <message>
        <source>Elektrisk lengde %1 m, som gir hastighetsfaktor %2 for %3 m.</source>
        <translation>Electrical length %1 m, which gives a velocity factor of %2 for %3 m.</translation>
    </message>
    <message>
        <source>Elektrisk lengde %1 m.</source>
        <translation>Electrical length %1 m.</translation>
    </message>
    <message>
        <source>%1 dB ved %2 MHz</source>
        <translation>%1 dB at %2 MHz</translation>
    </message>
    <message>
        <source>Tap: %1.</source>
        <translation>Loss: %1.</translation>
    </message>
    <message>
        <source>ukjent kabel «%1»</source>
        <translation>unknown cable “%1”</translation>
    </message>
    <message>
        <source>lengden må være et tall i meter</source>
        <translation>the length must be a number in metres</translation>
    </message>
    <message>
        <source>venter lengde, hastighetsfaktor og ett eller to tap</source>
        <translation>expects length, velocity factor and one or two losses</translation>
    </message>
    <message>
        <source>Z0 må være et tall i ohm</source>
        <translation>Z0 must be a number in ohms</translation>
    </message>
    <message>
        <source>venter tap som DB100M@MHZ</source>
        <translation>expects losses as DB100M@MHZ</translation>
    </message>
    <message>
        <source>kabelens tap er ikke et tall</source>
        <translation>the cable’s loss is not a number</translation>
    </message>
</context>
<context>
    <name>Rapport</name>
    <message>
        <source>SWR-skala 1 til %1</source>
        <translation>SWR scale 1 to %1</translation>
    </message>
    <message>
        <source>Kurvelo – sammenligning av SWR-målinger</source>
        <translation>Kurvelo – comparing SWR measurements</translation>
    </message>
    <message>
        <source>(skjult i diagrammet)</source>
        <translation>(hidden in the chart)</translation>
    </message>
    <message>
        <source>Forklaring til diagrammet</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <comment>the date&apos;s pattern, as QDate writes it</comment>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>%1: %2 er ikke data og ble hoppet over</source>
        <translation>%1: %2 are no data and were skipped</translation>
    </message>
</context>
<context>
    <name>Resultater</name>
    <message>
        <source>Resonans (X = 0): ingen i søkevinduet</source>
        <translation>Resonance (X = 0): none in the search window</translation>
    </message>
    <message>
        <source>Resonans (X = 0): %1 MHz, R = %2 Ω (serie)</source>
        <translation>Resonance (X = 0): %1 MHz, R = %2 Ω (series)</translation>
    </message>
    <message>
        <source>Resonans (X = 0): %1 MHz, R = %2 Ω (parallell)</source>
        <translation>Resonance (X = 0): %1 MHz, R = %2 Ω (parallel)</translation>
    </message>
    <message>
        <source>Langt fra dippen: %1 kHz unna, mer enn båndets bredde</source>
        <translation>Far from the dip: %1 kHz away, more than the band’s width</translation>
    </message>
    <message>
        <source>(forrige lesing)</source>
        <translation>(previous read)</translation>
    </message>
    <message>
        <source>(A og B)</source>
        <translation>(A and B)</translation>
    </message>
    <message>
        <source>(A og B fra forrige lesing)</source>
        <translation>(A and B from the previous read)</translation>
    </message>
    <message>
        <source>(A fra forrige lesing)</source>
        <translation>(A from the previous read)</translation>
    </message>
    <message>
        <source>(B fra forrige lesing)</source>
        <translation>(B from the previous read)</translation>
    </message>
    <message>
        <source>Fil</source>
        <translation>File</translation>
    </message>
    <message>
        <source>SWR i båndet: midt (min–maks)</source>
        <translation>SWR in band: centre (min–max)</translation>
    </message>
    <message>
        <source>B − A: velg to filer</source>
        <translation>B − A: choose two files</translation>
    </message>
    <message>
        <source>B − A%1: dipp kHz / SWR</source>
        <translation>B − A%1: dip kHz / SWR</translation>
    </message>
    <message>
        <source>B − A: SWR midt i båndet</source>
        <translation>B − A: SWR at band centre</translation>
    </message>
    <message>
        <source>B − A: båndbredde SWR ≤ 2 (kHz)</source>
        <translation>B − A: bandwidth SWR ≤ 2 (kHz)</translation>
    </message>
    <message>
        <source>:  dipp MHz / SWR</source>
        <translation>:  dip MHz / SWR</translation>
    </message>
    <message>
        <source>Q ≤ %1</source>
        <translation>Q ≤ %1</translation>
    </message>
    <message>
        <source>Q %1</source>
        <translation>Q %1</translation>
    </message>
    <message>
        <source>Ingen Q: dippen har SWR over %1, og båndbredden gir Q bare for en antenne som er tilpasset i dippen</source>
        <translation>No Q: the dip has an SWR above %1, and the bandwidth gives Q only for an antenna matched at its dip</translation>
    </message>
    <message>
        <source>Q ≈ f0 / B = %1 MHz / %2 kHz%3 (B: båndbredden ved SWR 2,618)</source>
        <translation>Q ≈ f0 / B = %1 MHz / %2 kHz%3 (B: the bandwidth at SWR 2.618)</translation>
    </message>
    <message>
        <source>SWR ≤ 2 / ≤ 1,5 (kHz), Q</source>
        <translation>SWR ≤ 2 / ≤ 1.5 (kHz), Q</translation>
    </message>
</context>
<context>
    <name>Skriver</name>
    <message>
        <source>Kan ikke skrive «%1»: %2</source>
        <translation>Cannot write “%1”: %2</translation>
    </message>
    <message>
        <source>Kan ikke skrive «%1»: navnet og de neste 999 er tatt</source>
        <translation>Cannot write “%1”: the name and the next 999 are taken</translation>
    </message>
    <message>
        <source>Kan ikke skrive «%1»: det er en symbolsk lenke, og Kurvelo skriver ikke gjennom den</source>
        <translation>Cannot write “%1”: it is a symbolic link, and Kurvelo does not write through one</translation>
    </message>
    <message>
        <source>Kan ikke skrive «%1»: det er ingen vanlig fil</source>
        <translation>Cannot write “%1”: it is no ordinary file</translation>
    </message>
    <message>
        <source>Kan ikke skrive «%1»: filen finnes og er ikke skrevet av Kurvelo, så den skrives ikke over</source>
        <translation>Cannot write “%1”: the file exists and was not written by Kurvelo, so it is not overwritten</translation>
    </message>
</context>
<context>
    <name>TAAanalysator</name>
    <message>
        <source>analysatoren svarer ikke på «%1» (ingenting på %2 s)</source>
        <translation>the analyser does not answer “%1” (nothing in %2 s)</translation>
    </message>
    <message>
        <source>analysatoren svarte ERROR på «%1»: den tar ikke et slikt område</source>
        <translation>the analyser answered ERROR to “%1”: it does not take such a range</translation>
    </message>
    <message>
        <source>analysatoren svarte «%1» på «%2»</source>
        <translation>the analyser answered “%1” to “%2”</translation>
    </message>
    <message>
        <source>avbrutt</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>analysatoren stoppet etter %1 av %2 punkter (ingenting på %3 s)</source>
        <translation>the analyser stopped after %1 of %2 points (nothing in %3 s)</translation>
    </message>
    <message>
        <source>analysatoren ble ikke ferdig: %1 av %2 punkter på %3 s</source>
        <translation>the analyser did not finish: %1 of %2 points in %3 s</translation>
    </message>
    <message>
        <source>analysatoren ga bare %1 av %2 punkter på «%3»</source>
        <translation>the analyser gave only %1 of %2 points to “%3”</translation>
    </message>
    <message>
        <source>analysatoren svarte ERROR på «%1» etter %2 av %3 punkter</source>
        <translation>the analyser answered ERROR to “%1” after %2 of %3 points</translation>
    </message>
    <message>
        <source>analysatoren målte ved %1 MHz der %2 MHz var bedt om</source>
        <translation>the analyser measured at %1 MHz where %2 MHz was asked for</translation>
    </message>
    <message>
        <source>analysatoren kunne ikke regne ut impedansen ved %1 MHz (nan): sveipet er ikke lagret</source>
        <translation>the analyser could not work out the impedance at %1 MHz (nan): the sweep is not saved</translation>
    </message>
</context>
<context>
    <name>TAnalysator</name>
    <message>
        <source>fant ingen analysator her: ingen «ch&gt;»-ledetekst, ingen NanoVNA V2 og ingen RigExpert svarte på %1 s (er det riktig port, og er analysatoren slått på?)</source>
        <translation>found no analyser here: no “ch&gt;” prompt, no NanoVNA V2 and no RigExpert answered in %1 s (is it the right port, and is the analyser switched on?)</translation>
    </message>
</context>
<context>
    <name>TDialoger</name>
    <message>
        <source>Målinger (*.s1p *.S1P *.s2p *.S2P *.s3p *.S3P *.s4p *.S4P *.ts *.TS *.csv *.CSV *.txt *.TXT *.nwl *.NWL);;Touchstone S1P (*.s1p *.S1P);;Alle filer (*)</source>
        <translation>Measurements (*.s1p *.S1P *.s2p *.S2P *.s3p *.S3P *.s4p *.S4P *.ts *.TS *.csv *.CSV *.txt *.TXT *.nwl *.NWL);;Touchstone S1P (*.s1p *.S1P);;All files (*)</translation>
    </message>
    <message>
        <source>Hastighetsfaktor</source>
        <translation>Velocity factor</translation>
    </message>
    <message>
        <source>Hastighetsfaktoren avstanden langs kabelen regnes med (0,1 til 1);
tom: matekabelens, ellers 1 (elektrisk lengde):</source>
        <translation>The velocity factor the distance along the cable is reckoned with (0.1 to 1);
empty: the feedline’s, else 1 (electrical length):</translation>
    </message>
    <message>
        <source>«%1» er ingen hastighetsfaktor: skriv et tall fra 0,1 til 1.</source>
        <translation>“%1” is no velocity factor: type a number from 0.1 to 1.</translation>
    </message>
</context>
<context>
    <name>TFillisteModell</name>
    <message>
        <source>Ikke lest: innlesingen ble avbrutt før denne filen</source>
        <translation>Not read: reading was cancelled before this file</translation>
    </message>
    <message>
        <source>Kunne ikke leses: %1
Leses på nytt når filen endres</source>
        <translation>Could not be read: %1
Read again when the file changes</translation>
    </message>
    <message>
        <source>Fil (kryss av for å vise)</source>
        <translation>File (tick to show)</translation>
    </message>
    <message>
        <source>Område (MHz)</source>
        <translation>Range (MHz)</translation>
    </message>
</context>
<context>
    <name>TFilpanel</name>
    <message>
        <source>Filer</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Åpne mappe...</source>
        <translation>Open folder...</translation>
    </message>
    <message>
        <source>Matekabel...</source>
        <translation>Feedline...</translation>
    </message>
    <message>
        <source>Rå måling: kalibreres</source>
        <translation>Raw measurement: calibrate</translation>
    </message>
    <message>
        <source>Målt uten analysatorens egen kalibrering (eller forbi den): kalibreringen fra «Kalibrer...» tas med før alt annet</source>
        <translation>Measured without the analyser’s own calibration (or past it): the calibration from “Calibrate...” is applied before anything else</translation>
    </message>
    <message>
        <source>Kalibrer...</source>
        <translation>Calibrate...</translation>
    </message>
</context>
<context>
    <name>TFolger</name>
    <message>
        <source>Matekabelen til «%1» er brukt igjen</source>
        <translation>The feedline of “%1” is applied again</translation>
    </message>
    <message>
        <source>«%1» finnes ikke lenger</source>
        <translation>“%1” no longer exists</translation>
    </message>
    <message>
        <source>Kunne ikke lese «%1» på nytt: %2</source>
        <translation>Could not read “%1” again: %2</translation>
    </message>
    <message>
        <source>«%1» er lest på nytt</source>
        <translation>“%1” was read again</translation>
    </message>
    <message>
        <source>«%1» er lest på nytt, og matekabelen er brukt igjen</source>
        <translation>“%1” was read again, and the feedline is applied again</translation>
    </message>
    <message>
        <source>«%1» er lest på nytt; matekabelen er ikke brukt: %2</source>
        <translation>“%1” was read again; the feedline is not applied: %2</translation>
    </message>
</context>
<context>
    <name>TInnlesing</name>
    <message>
        <source>Leser filer: %1 av %2 (%3: %4 %) … Escape avbryter.</source>
        <translation>Reading files: %1 of %2 (%3: %4 %) … Escape cancels.</translation>
    </message>
    <message>
        <source>Leser filer: %1 av %2 … Escape avbryter.</source>
        <translation>Reading files: %1 of %2 … Escape cancels.</translation>
    </message>
    <message>
        <source>Innlesingen ble avbrutt etter %1 av %2 filer.</source>
        <translation>Reading was cancelled after %1 of %2 files.</translation>
    </message>
    <message>
        <source>%1 er allerede åpnet.</source>
        <translation>%1 is already open.</translation>
    </message>
</context>
<context>
    <name>TKalibreringsdialog</name>
    <message>
        <source>Kortslutning</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Åpen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Mål kortslutning</source>
        <translation>Measure short</translation>
    </message>
    <message>
        <source>Mål åpen</source>
        <translation>Measure open</translation>
    </message>
    <message>
        <source>Mål last</source>
        <translation>Measure load</translation>
    </message>
    <message>
        <source>(målt med analysatoren)</source>
        <translation>(measured with the analyser)</translation>
    </message>
    <message>
        <source>%1 punkter, %2–%3 MHz, |Γ| %4–%5</source>
        <translation>%1 points, %2–%3 MHz, |Γ| %4–%5</translation>
    </message>
    <message>
        <source>kalibreringen gjelder %1–%2 MHz, sveipet %3–%4 MHz</source>
        <translation>the calibration covers %1–%2 MHz, the sweep %3–%4 MHz</translation>
    </message>
    <message>
        <source>Standardene i Smith-diagrammet</source>
        <translation>The standards on the Smith chart</translation>
    </message>
    <message>
        <source>Kalibrering</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Kalibrering i bruk</source>
        <translation>Calibration in use</translation>
    </message>
    <message>
        <source>Velg lagret...</source>
        <translation>Choose saved...</translation>
    </message>
    <message>
        <source>Ingen kalibrering</source>
        <translation>No calibration</translation>
    </message>
    <message>
        <source>Ny kalibrering: kortslutning, åpen og last ved de samme frekvensene</source>
        <translation>New calibration: short, open and load at the same frequencies</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>fil, eller mål den</source>
        <translation>file, or measure it</translation>
    </message>
    <message>
        <source>Fil...</source>
        <translation>File...</translation>
    </message>
    <message>
        <source>%1: fil...</source>
        <translation>%1: file...</translation>
    </message>
    <message>
        <source>ikke valgt</source>
        <translation>not chosen</translation>
    </message>
    <message>
        <source>%1 som valgt</source>
        <translation>%1 as chosen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Fra (MHz)</source>
        <translation>From (MHz)</translation>
    </message>
    <message>
        <source>Til (MHz)</source>
        <translation>To (MHz)</translation>
    </message>
    <message>
        <source>Punkter</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Analysator:</source>
        <translation>Analyser:</translation>
    </message>
    <message>
        <source>til</source>
        <translation>to</translation>
    </message>
    <message>
        <source>MHz,</source>
        <translation>MHz,</translation>
    </message>
    <message>
        <source>punkter</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Neste standard</source>
        <translation>Next standard</translation>
    </message>
    <message>
        <source>Ideelle standarder</source>
        <translation>Ideal standards</translation>
    </message>
    <message>
        <source>Beskrevet sett (databladets verdier)</source>
        <translation>Described kit (the datasheet’s values)</translation>
    </message>
    <message>
        <source>Sett</source>
        <translation>Kit</translation>
    </message>
    <message>
        <source>Sett:</source>
        <translation>Kit:</translation>
    </message>
    <message>
        <source>Forsinkelse (ps)</source>
        <translation>Delay (ps)</translation>
    </message>
    <message>
        <source>Tap (GΩ/s)</source>
        <translation>Loss (GΩ/s)</translation>
    </message>
    <message>
        <source>Offset-Z0 (Ω)</source>
        <translation>Offset Z0 (Ω)</translation>
    </message>
    <message>
        <source>C0 (fF) / L0 (pH)</source>
        <translation>C0 (fF) / L0 (pH)</translation>
    </message>
    <message>
        <source>C1 (10⁻²⁷) / L1 (10⁻²⁴)</source>
        <translation>C1 (10⁻²⁷) / L1 (10⁻²⁴)</translation>
    </message>
    <message>
        <source>C2 (10⁻³⁶) / L2 (10⁻³³)</source>
        <translation>C2 (10⁻³⁶) / L2 (10⁻³³)</translation>
    </message>
    <message>
        <source>C3 (10⁻⁴⁵) / L3 (10⁻⁴²)</source>
        <translation>C3 (10⁻⁴⁵) / L3 (10⁻⁴²)</translation>
    </message>
    <message>
        <source>eller kjent fra fil</source>
        <translation>or known from a file</translation>
    </message>
    <message>
        <source>%1: forsinkelse (ps)</source>
        <translation>%1: delay (ps)</translation>
    </message>
    <message>
        <source>%1: tap (GΩ/s)</source>
        <translation>%1: loss (GΩ/s)</translation>
    </message>
    <message>
        <source>%1: offset-Z0 (Ω)</source>
        <translation>%1: offset Z0 (Ω)</translation>
    </message>
    <message>
        <source>%1: kjent fra fil</source>
        <translation>%1: known from a file</translation>
    </message>
    <message>
        <source>Last: R (Ω)</source>
        <translation>Load: R (Ω)</translation>
    </message>
    <message>
        <source>Last: X (Ω)</source>
        <translation>Load: X (Ω)</translation>
    </message>
    <message>
        <source>Last: kjent fra fil</source>
        <translation>Load: known from a file</translation>
    </message>
    <message>
        <source>R (Ω)</source>
        <translation>R (Ω)</translation>
    </message>
    <message>
        <source>X (Ω)</source>
        <translation>X (Ω)</translation>
    </message>
    <message>
        <source>Kalibreringsmelding</source>
        <translation>Calibration message</translation>
    </message>
    <message>
        <source>Lagre og bruk...</source>
        <translation>Save and use...</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>I bruk: %1.</source>
        <translation>In use: %1.</translation>
    </message>
    <message>
        <source>Valgt, men kan ikke leses nå: «%1».</source>
        <translation>Chosen, but cannot be read now: “%1”.</translation>
    </message>
    <message>
        <source>Ingen kalibrering i bruk: målingene vises med bare analysatorens egen kalibrering.</source>
        <translation>No calibration in use: the measurements are shown with the analyser’s own calibration alone.</translation>
    </message>
    <message>
        <source>Kalibrering: %1</source>
        <translation>Calibration: %1</translation>
    </message>
    <message>
        <source>målt: %1</source>
        <translation>measured: %1</translation>
    </message>
    <message>
        <source>fra fil: %1</source>
        <translation>from file: %1</translation>
    </message>
    <message>
        <source>Måler %1 …</source>
        <translation>Measuring %1 …</translation>
    </message>
    <message>
        <source>Koble kortslutningen til porten og trykk «Mål kortslutning», eller velg filen med den.</source>
        <translation>Connect the short to the port and press “Measure short”, or choose the file with it.</translation>
    </message>
    <message>
        <source>Koble til den åpne standarden og trykk «Mål åpen», eller velg filen med den.</source>
        <translation>Connect the open standard and press “Measure open”, or choose the file with it.</translation>
    </message>
    <message>
        <source>Koble til lasten og trykk «Mål last», eller velg filen med den.</source>
        <translation>Connect the load and press “Measure load”, or choose the file with it.</translation>
    </message>
    <message>
        <source>Alle tre standardene er klare: trykk «Lagre og bruk...».</source>
        <translation>All three standards are ready: press “Save and use...”.</translation>
    </message>
    <message>
        <source>Velg kalibrering</source>
        <translation>Choose a calibration</translation>
    </message>
    <message>
        <source>Kalibreringer (*.kal);;Alle filer (*)</source>
        <translation>Calibrations (*.kal);;All files (*)</translation>
    </message>
    <message>
        <source>Tatt i bruk: %1.</source>
        <translation>Now in use: %1.</translation>
    </message>
    <message>
        <source>Ingen kalibrering i bruk.</source>
        <translation>No calibration in use.</translation>
    </message>
    <message>
        <source>Velg målingen av %1</source>
        <translation>Choose the measurement of %1</translation>
    </message>
    <message>
        <source>%1: «%2» kunne ikke leses: %3</source>
        <translation>%1: “%2” could not be read: %3</translation>
    </message>
    <message>
        <source>Området er endret: standardene som ble målt, må måles på nytt ved de samme punktene.</source>
        <translation>The range has changed: the standards that were measured must be measured again at the same points.</translation>
    </message>
    <message>
        <source>Kan ikke måle slik: %1.</source>
        <translation>Cannot measure like this: %1.</translation>
    </message>
    <message>
        <source>Skriv området som to frekvenser i MHz, for eksempel 1 og 30.</source>
        <translation>Type the range as two frequencies in MHz, for example 1 and 30.</translation>
    </message>
    <message>
        <source>Velg eller skriv porten analysatoren er koblet til.</source>
        <translation>Choose or type the port the analyser is connected to.</translation>
    </message>
    <message>
        <source>%1 målt.</source>
        <translation>%1 measured.</translation>
    </message>
    <message>
        <source>«%1» i feltet «%2» er ikke et tall</source>
        <translation>“%1” in the field “%2” is not a number</translation>
    </message>
    <message>
        <source>%1 mangler: velg filen med den, eller mål den.</source>
        <translation>%1 is missing: choose the file with it, or measure it.</translation>
    </message>
    <message>
        <source>Kalibreringer (*.kal)</source>
        <translation>Calibrations (*.kal)</translation>
    </message>
    <message>
        <source>Lagre kalibreringen</source>
        <translation>Save the calibration</translation>
    </message>
    <message>
        <source>Lagret og tatt i bruk: %1. Merk filene som er målt uten den, som «Rå måling» i fillisten; nye målinger med «Mål...» kalibreres.</source>
        <translation>Saved and in use: %1. Mark the files measured without it as “Raw measurement” in the file list; new measurements with “Measure...” are calibrated.</translation>
    </message>
</context>
<context>
    <name>TKlippradVindu</name>
    <message>
        <source>Klippråd</source>
        <translation>Trim advice</translation>
    </message>
    <message>
        <source>&amp;Mål (MHz):</source>
        <translation>&amp;Target (MHz):</translation>
    </message>
    <message>
        <source>Båndets &amp;midte</source>
        <translation>Band &amp;centre</translation>
    </message>
    <message>
        <source>Ctrl+M i diagrammet setter målet ved pekeren.</source>
        <translation>Ctrl+M in the chart sets the target at the pointer.</translation>
    </message>
    <message>
        <source>Velg et bånd for å få klippråd.</source>
        <translation>Choose a band to get trim advice.</translation>
    </message>
    <message>
        <source>Oppgitt lengde; tøm feltet for lengden i filnavnet</source>
        <translation>Length given; clear the field for the length in the file name</translation>
    </message>
    <message>
        <source>Lengden i filnavnet; skriv en annen for å endre den</source>
        <translation>The length in the file name; type another to change it</translation>
    </message>
    <message>
        <source>Skriv antennens lengde i meter</source>
        <translation>Type the antenna’s length in metres</translation>
    </message>
    <message>
        <source>«%1» kan ikke være målet: %2.</source>
        <translation>“%1” cannot be the target: %2.</translation>
    </message>
    <message>
        <source>det er ingen frekvens i MHz</source>
        <translation>it is no frequency in MHz</translation>
    </message>
    <message>
        <source>«%1» er ingen lengde i meter.</source>
        <translation>“%1” is no length in metres.</translation>
    </message>
    <message>
        <source>«%1» kan ikke være lengden: %2.</source>
        <translation>“%1” cannot be the length: %2.</translation>
    </message>
</context>
<context>
    <name>TLeser</name>
    <message>
        <source>avbrutt</source>
        <translation>cancelled</translation>
    </message>
</context>
<context>
    <name>TMaaledialog</name>
    <message>
        <source>Mål med analysator</source>
        <translation>Measure with analyser</translation>
    </message>
    <message>
        <source>Oppdater</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Område:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>Fra (MHz)</source>
        <translation>From (MHz)</translation>
    </message>
    <message>
        <source>Til (MHz)</source>
        <translation>To (MHz)</translation>
    </message>
    <message>
        <source>til</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Fra:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Så mange punkter du vil: de deles i skann av analysatorens størrelse og skjøtes uten doble eller manglende frekvenser</source>
        <translation>As many points as you like: they are split into scans of the analyser’s size and joined without doubled or missing frequencies</translation>
    </message>
    <message>
        <source>Punkter:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Gjennomsnittet av så mange sveip</source>
        <translation>The average of this many sweeps</translation>
    </message>
    <message>
        <source>Snitt av sveip:</source>
        <translation>Average of sweeps:</translation>
    </message>
    <message>
        <source>Mappe</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Velg...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Mappe for målingene</source>
        <translation>Folder for the measurements</translation>
    </message>
    <message>
        <source>Lagres i:</source>
        <translation>Saved in:</translation>
    </message>
    <message>
        <source>Målemelding</source>
        <translation>Measurement message</translation>
    </message>
    <message>
        <source>Mål</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Gjenta</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Mål om og om igjen i ett spor som fornyes, for trimming; «Lagre» tar vare på sveipet som vises</source>
        <translation>Measure again and again in one trace that is renewed, for trimming; “Save” keeps the sweep shown</translation>
    </message>
    <message>
        <source>Lagre</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>skann %1 av %2 …</source>
        <translation>scan %1 of %2 …</translation>
    </message>
    <message>
        <source>Måler: %1 Escape stopper.</source>
        <translation>Measuring: %1 Escape stops.</translation>
    </message>
    <message>
        <source>Måler: %1</source>
        <translation>Measuring: %1</translation>
    </message>
    <message>
        <source>Fant ingen USB-serieport (/dev/ttyACM*). Koble til analysatoren og trykk «Oppdater», eller skriv porten.</source>
        <translation>Found no USB serial port (/dev/ttyACM*). Connect the analyser and press “Refresh”, or type the port.</translation>
    </message>
    <message>
        <source>Eget område</source>
        <translation>Own range</translation>
    </message>
    <message>
        <source>Skriv området som to frekvenser i MHz, for eksempel 6,5 og 7,5.</source>
        <translation>Type the range as two frequencies in MHz, for example 6.5 and 7.5.</translation>
    </message>
    <message>
        <source>Kan ikke måle slik: %1.</source>
        <translation>Cannot measure like this: %1.</translation>
    </message>
    <message>
        <source>Velg eller skriv porten analysatoren er koblet til.</source>
        <translation>Choose or type the port the analyser is connected to.</translation>
    </message>
    <message>
        <source>Mappen «%1» finnes ikke; velg en mappe å lagre i.</source>
        <translation>The folder “%1” does not exist; choose a folder to save in.</translation>
    </message>
    <message>
        <source>Måler om og om igjen …</source>
        <translation>Measuring again and again …</translation>
    </message>
    <message>
        <source>Måler …</source>
        <translation>Measuring …</translation>
    </message>
    <message>
        <source>Stopper …</source>
        <translation>Stopping …</translation>
    </message>
    <message>
        <source>Lagret «%1».</source>
        <translation>Saved “%1”.</translation>
    </message>
    <message>
        <source>%1. Gi den et annet navn, eller velg en annen mappe.</source>
        <translation>%1. Give it another name, or choose another folder.</translation>
    </message>
    <message>
        <source>Stoppet; det siste sveipet vises.</source>
        <translation>Stopped; the last sweep is shown.</translation>
    </message>
    <message>
        <source>Stoppet før et sveip ble ferdig; ingenting er lagret.</source>
        <translation>Stopped before a sweep was complete; nothing is saved.</translation>
    </message>
    <message>
        <source>Stoppet før sveipet ble ferdig; ingenting er lagret.</source>
        <translation>Stopped before the sweep was complete; nothing is saved.</translation>
    </message>
    <message>
        <source>Måling: %1</source>
        <translation>Measurement: %1</translation>
    </message>
    <message>
        <source>Kalibrer...</source>
        <translation>Calibrate...</translation>
    </message>
    <message>
        <source>Lagre ukalibrert</source>
        <translation>Save uncalibrated</translation>
    </message>
    <message>
        <source>Forkast</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Sveipet er forkastet; ingenting er lagret.</source>
        <translation>The sweep is discarded; nothing is saved.</translation>
    </message>
    <message>
        <source>NanoVNA V2 og LiteVNA sender målingen ukalibrert over USB: Kurvelo tilbyr å kalibrere sveipet, eller lagrer det merket ukalibrert. Hvert sveip lagres som Kurvelo_ÅÅÅÅMMDD_TTMMSS.s1p.</source>
        <translation>The NanoVNA V2 and LiteVNA send the measurement uncalibrated over USB: Kurvelo offers to calibrate the sweep, or saves it marked uncalibrated. Each sweep is saved as Kurvelo_YYYYMMDD_HHMMSS.s1p.</translation>
    </message>
    <message>
        <source>«%1» er %2.</source>
        <translation>“%1” is %2.</translation>
    </message>
    <message>
        <source>Kalibreringen passer ikke til sveipet: %1.</source>
        <translation>The calibration does not fit the sweep: %1.</translation>
    </message>
    <message>
        <source>Sveipet fra %1 er ukalibrert: analysatoren sender målingen uten kalibrering over USB. Kalibrer det, eller lagre det merket ukalibrert.</source>
        <translation>The sweep from %1 is uncalibrated: the analyser sends the measurement without calibration over USB. Calibrate it, or save it marked uncalibrated.</translation>
    </message>
    <message>
        <source>Bare analysatorens egen kalibrering brukes: kalibrer den for området før du måler. Hvert sveip lagres som Kurvelo_ÅÅÅÅMMDD_TTMMSS.s1p.</source>
        <translation>Only the analyser’s own calibration is used: calibrate it for the range before you measure. Each sweep is saved as Kurvelo_YYYYMMDD_HHMMSS.s1p.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Språk: norsk eller engelsk (English) fra neste start</source>
        <translation>Language: English or Norwegian (norsk) from the next start</translation>
    </message>
    <message>
        <source>PNG-bilde (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>PDF-rapport (*.pdf)</source>
        <translation>PDF report (*.pdf)</translation>
    </message>
    <message>
        <source>CSV, resultater (*.csv)</source>
        <translation>CSV, results (*.csv)</translation>
    </message>
    <message>
        <source>CSV, målepunkter (*.csv)</source>
        <translation>CSV, measured points (*.csv)</translation>
    </message>
    <message>
        <source>Lagre som</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Bildet kunne ikke lages</source>
        <translation>The image could not be made</translation>
    </message>
    <message>
        <source>Kunne ikke lagre %1:
%2</source>
        <translation>Could not save %1:
%2</translation>
    </message>
    <message>
        <source>Åpne S1P-filer</source>
        <translation>Open S1P files</translation>
    </message>
    <message>
        <source>Legg til S1P-filer</source>
        <translation>Add S1P files</translation>
    </message>
    <message>
        <source>Åpne mappe</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Velg filen som ble målt gjennom kabelen, i listen nede til venstre.</source>
        <translation>Choose the file that was measured through the cable, in the list at the bottom left.</translation>
    </message>
    <message>
        <source>«%1» har bare SWR, ingen impedans: en matekabel kan ikke tas bort fra den.</source>
        <translation>“%1” has only SWR, no impedance: a feedline cannot be taken out of it.</translation>
    </message>
    <message>
        <source>«%1» vises som målt.</source>
        <translation>“%1” is shown as measured.</translation>
    </message>
    <message>
        <source>Kunne ikke lese kabelfilen %1:
%2</source>
        <translation>Could not read the cable file %1:
%2</translation>
    </message>
    <message>
        <source>«%1» %2:
%3</source>
        <translation>“%1” %2:
%3</translation>
    </message>
    <message>
        <source>«%1» vises %2.</source>
        <translation>“%1” is shown %2.</translation>
    </message>
    <message>
        <source>«%1» kunne ikke leses: %2</source>
        <translation>“%1” could not be read: %2</translation>
    </message>
    <message>
        <source>Innstillingsfilen «%1» er større enn 16 MiB og er ikke lest. Kurvelo starter med standardvalgene og lagrer ikke innstillinger over den.</source>
        <translation>The settings file “%1” is larger than 16 MiB and was not read. Kurvelo starts with the defaults and does not save settings over it.</translation>
    </message>
    <message>
        <source>Innstillingsfilen «%1» er ikke en tekstfil og er ikke lest. Kurvelo starter med standardvalgene og lagrer ikke innstillinger over den.</source>
        <translation>The settings file “%1” is not a text file and was not read. Kurvelo starts with the defaults and does not save settings over it.</translation>
    </message>
    <message>
        <source>Kurvelo: innstillingene er ikke lagret; %1 ville blitt større enn 16 MiB
</source>
        <translation>Kurvelo: the settings are not saved; %1 would have been larger than 16 MiB
</translation>
    </message>
    <message>
        <source>Pekeren står ikke på et mulig mål: %1.</source>
        <translation>The pointer is not on a possible target: %1.</translation>
    </message>
    <message>
        <source>Kurvelo %1 – sammenligning av SWR-målinger</source>
        <translation>Kurvelo %1 – comparing SWR measurements</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Båndet %1</source>
        <translation>Band %1</translation>
    </message>
    <message>
        <source>Båndene %1 … %2</source>
        <translation>Bands %1 … %2</translation>
    </message>
    <message>
        <source>Åpne...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Legg til...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Åpne mappe... (alle S1P-filene, ordnet etter tid)</source>
        <translation>Open folder... (all its S1P files, in order of time)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fjern (når fillisten har fokus)</source>
        <translation>Remove (when the file list has focus)</translation>
    </message>
    <message>
        <source>Mellomrom</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Kryss av eller fjern krysset for filen i listen</source>
        <translation>Tick or untick the file in the list</translation>
    </message>
    <message>
        <source>Alt+Opp / Alt+Ned</source>
        <translation>Alt+Up / Alt+Down</translation>
    </message>
    <message>
        <source>Flytt filen opp eller ned i listen</source>
        <translation>Move the file up or down the list</translation>
    </message>
    <message>
        <source>Zoom inn / Zoom ut</source>
        <translation>Zoom in / Zoom out</translation>
    </message>
    <message>
        <source>Båndplan: HF, HF med 160 m, VHF/UHF, Alle, eller en egen</source>
        <translation>Band plan: HF, HF with 160 m, VHF/UHF, All, or one of your own</translation>
    </message>
    <message>
        <source>Venstre / Høyre</source>
        <translation>Left / Right</translation>
    </message>
    <message>
        <source>Flytt pekeren i diagrammet (med Shift: ti piksler</source>
        <translation>Move the pointer in the chart (with Shift: ten pixels</translation>
    </message>
    <message>
        <source>Pekeren til diagrammets kant</source>
        <translation>The pointer to the chart’s edge</translation>
    </message>
    <message>
        <source>Page Up / Page Down</source>
        <translation>Page Up / Page Down</translation>
    </message>
    <message>
        <source>Flytt visningen en halv bredde</source>
        <translation>Move the view half a width</translation>
    </message>
    <message>
        <source>Zoom om pekeren i diagrammet</source>
        <translation>Zoom about the pointer in the chart</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Avbryt et drag i diagrammet, eller lesingen av filer som pågår</source>
        <translation>Cancel a drag in the chart, or the reading of files under way</translation>
    </message>
    <message>
        <source>Piltastene, Page Up / Page Down</source>
        <translation>Arrow keys, Page Up / Page Down</translation>
    </message>
    <message>
        <source>Flytt cellen i resultattabellen (når den har fokus)</source>
        <translation>Move the cell in the results table (when it has focus)</translation>
    </message>
    <message>
        <source>Tabellens første eller siste kolonne; med Ctrl første eller siste celle</source>
        <translation>The table’s first or last column; with Ctrl the first or last cell</translation>
    </message>
    <message>
        <source>Enter / Mellomrom</source>
        <translation>Enter / Space</translation>
    </message>
    <message>
        <source>Velg båndet til cellen i resultattabellen</source>
        <translation>Choose the band of the cell in the results table</translation>
    </message>
    <message>
        <source>Neste diagram: %1</source>
        <translation>Next chart: %1</translation>
    </message>
    <message>
        <source>Ctrl+Opp / Ctrl+Ned</source>
        <translation>Ctrl+Up / Ctrl+Down</translation>
    </message>
    <message>
        <source>SWR-skalaen høyere / lavere</source>
        <translation>The SWR scale higher / lower</translation>
    </message>
    <message>
        <source>Klippråd: hvor mye som må klippes for å få dippen til målet</source>
        <translation>Trim advice: how much to cut to bring the dip to the target</translation>
    </message>
    <message>
        <source>Matekabel: se den valgte filen ved antennen, med kabelen tatt bort</source>
        <translation>Feedline: see the chosen file at the antenna, with the cable taken out</translation>
    </message>
    <message>
        <source>Klipprådets mål ved pekeren i diagrammet</source>
        <translation>The trim advice’s target at the pointer in the chart</translation>
    </message>
    <message>
        <source>Mål...: mål direkte med en NanoVNA over USB, én gang eller om og om igjen</source>
        <translation>Measure...: measure directly with a NanoVNA over USB, once or again and again</translation>
    </message>
    <message>
        <source>Lagre bilde, rapport eller CSV</source>
        <translation>Save image, report or CSV</translation>
    </message>
    <message>
        <source>Skriv ut rapporten</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Kopier resultattabellen (når den har fokus)</source>
        <translation>Copy the results table (when it has focus)</translation>
    </message>
    <message>
        <source>Avslutt</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Denne oversikten</source>
        <translation>This overview</translation>
    </message>
    <message>
        <source>Hurtigtaster</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Velg et bånd for å få klippråd.</source>
        <translation>Choose a band to get trim advice.</translation>
    </message>
    <message>
        <source>Pek på frekvensen i SWR- eller impedansdiagrammet, og trykk Ctrl+M.</source>
        <translation>Point at the frequency in the SWR or impedance chart, and press Ctrl+M.</translation>
    </message>
    <message>
        <source>Tilpasning: L-nettverkene for A ved pekerens frekvens (ellers dippen i båndet), i Smith-diagrammet</source>
        <translation>Matching: the L-networks for A at the pointer’s frequency (else the dip in the band), on the Smith chart</translation>
    </message>
    <message>
        <source>Markør ved pekerens frekvens, vist i alle diagrammene (høyst åtte)</source>
        <translation>Marker at the pointer’s frequency, shown in every chart (at most eight)</translation>
    </message>
    <message>
        <source>Markørene: verdiene, forskjellen mellom to, skriv inn eller fjern</source>
        <translation>Markers: their values, the difference between two, type in or remove</translation>
    </message>
    <message>
        <source>Markør %1 ved %2 MHz.</source>
        <translation>Marker %1 at %2 MHz.</translation>
    </message>
    <message>
        <source>Høyst åtte markører: fjern en med Ctrl+Shift+E først.</source>
        <translation>At most eight markers: remove one with Ctrl+Shift+E first.</translation>
    </message>
    <message>
        <source>Pek på en frekvens i diagrammet (SWR, impedans eller Smith), og trykk Ctrl+E.</source>
        <translation>Point at a frequency in the chart (SWR, impedance or Smith) and press Ctrl+E.</translation>
    </message>
    <message>
        <source>Tidsvisningen: sprangets impedans (lavpass) eller |Γ|</source>
        <translation>Time view: the step’s impedance (low-pass) or |Γ|</translation>
    </message>
    <message>
        <source>Tidsvisningen: avstand i fot eller meter</source>
        <translation>Time view: distance in feet or metres</translation>
    </message>
    <message>
        <source>Tidsvisningen: hastighetsfaktoren avstanden regnes med</source>
        <translation>Time view: the velocity factor the distance is reckoned with</translation>
    </message>
    <message>
        <source>Tidsvisningen: vindu %1</source>
        <translation>Time view: window %1</translation>
    </message>
    <message>
        <source>Tidsvisningen: sprangets impedans (lavpass), der sveipet tillater det</source>
        <translation>Time view: the step’s impedance (low-pass), where the sweep allows it</translation>
    </message>
    <message>
        <source>Tidsvisningen: |Γ| (båndpass)</source>
        <translation>Time view: |Γ| (band-pass)</translation>
    </message>
    <message>
        <source>Tidsvisningen: avstand i fot</source>
        <translation>Time view: distance in feet</translation>
    </message>
    <message>
        <source>Tidsvisningen: avstand i meter</source>
        <translation>Time view: distance in metres</translation>
    </message>
    <message>
        <source>Tidsvisningen: hastighetsfaktor %1</source>
        <translation>Time view: velocity factor %1</translation>
    </message>
    <message>
        <source>Tidsvisningen: hastighetsfaktoren til hver fils matekabel, ellers 1</source>
        <translation>Time view: the velocity factor of each file’s feedline, else 1</translation>
    </message>
    <message>
        <source>Velg filen som er målt uten kalibreringen, i listen nede til venstre.</source>
        <translation>Choose the file measured without the calibration in the list at the lower left.</translation>
    </message>
    <message>
        <source>Allerede kalibrert</source>
        <translation>Already calibrated</translation>
    </message>
    <message>
        <source>«%1» sier at den allerede er kalibrert med «%2». Kalibrere den en gang til?</source>
        <translation>“%1” says it is already calibrated with “%2”. Calibrate it again?</translation>
    </message>
    <message>
        <source>«%1» er ikke merket som rå: den er allerede kalibrert.</source>
        <translation>“%1” is not marked as raw: it is already calibrated.</translation>
    </message>
    <message>
        <source>«%1» vises som målt, uten kalibreringen.</source>
        <translation>“%1” is shown as measured, without the calibration.</translation>
    </message>
    <message>
        <source>«%1» er merket som rå, men ikke kalibrert: %2</source>
        <translation>“%1” is marked as raw, but not calibrated: %2</translation>
    </message>
    <message>
        <source>«%1» er kalibrert med «%2».</source>
        <translation>“%1” is calibrated with “%2”.</translation>
    </message>
    <message>
        <source>Kalibreringen er ikke brukt: %1.</source>
        <translation>The calibration is not used: %1.</translation>
    </message>
    <message>
        <source>Kalibrer...: egen kalibrering med kortslutning, åpen og last, fra filer eller målt med analysatoren; brukes på målingene og filene merket «Rå måling»</source>
        <translation>Calibrate...: your own calibration with a short, an open and a load, from files or measured with the analyser; applied to the measurements and to the files marked “Raw measurement”</translation>
    </message>
</context>
<context>
    <name>TMarkorlag</name>
    <message>
        <source>Markører</source>
        <translation>Markers</translation>
    </message>
</context>
<context>
    <name>TMarkorvindu</name>
    <message>
        <source>Markører</source>
        <translation>Markers</translation>
    </message>
    <message>
        <source>&amp;Frekvens (MHz):</source>
        <translation>&amp;Frequency (MHz):</translation>
    </message>
    <message>
        <source>&amp;Legg til</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>F&amp;jern</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Fjern &amp;alle</source>
        <translation>Remove a&amp;ll</translation>
    </message>
    <message>
        <source>Forskjell:</source>
        <translation>Difference:</translation>
    </message>
    <message>
        <source>Ctrl+E i diagrammet setter en markør ved pekeren; høyst åtte.</source>
        <translation>Ctrl+E in the chart sets a marker at the pointer; at most eight.</translation>
    </message>
    <message>
        <source>Ingen markører.</source>
        <translation>No markers.</translation>
    </message>
    <message>
        <source>«%1» kan ikke være en markør: %2.</source>
        <translation>“%1” cannot be a marker: %2.</translation>
    </message>
    <message>
        <source>det er ingen frekvens i MHz</source>
        <translation>it is no frequency in MHz</translation>
    </message>
</context>
<context>
    <name>TMatekabelDialog</name>
    <message>
        <source>Matekabel – %1</source>
        <translation>Feedline – %1</translation>
    </message>
    <message>
        <source>Ingen: målingen som den er</source>
        <translation>None: the measurement as it is</translation>
    </message>
    <message>
        <source>Egne verdier</source>
        <translation>Own values</translation>
    </message>
    <message>
        <source>Målt kabel med åpen ende</source>
        <translation>Measured cable, open end</translation>
    </message>
    <message>
        <source>Målt kabel med kortsluttet ende</source>
        <translation>Measured cable, shorted end</translation>
    </message>
    <message>
        <source>Kabel:</source>
        <translation>Cable:</translation>
    </message>
    <message>
        <source>Lengde (m)</source>
        <translation>Length (m)</translation>
    </message>
    <message>
        <source>Lengde (m):</source>
        <translation>Length (m):</translation>
    </message>
    <message>
        <source>Hastighetsfaktor</source>
        <translation>Velocity factor</translation>
    </message>
    <message>
        <source>Hastighetsfaktor:</source>
        <translation>Velocity factor:</translation>
    </message>
    <message>
        <source>dB/100 m ved</source>
        <translation>dB/100 m at</translation>
    </message>
    <message>
        <source>Tap:</source>
        <translation>Loss:</translation>
    </message>
    <message>
        <source>Tap (valgfritt):</source>
        <translation>Loss (optional):</translation>
    </message>
    <message>
        <source>Kabelfil</source>
        <translation>Cable file</translation>
    </message>
    <message>
        <source>Velg...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Kabelfil:</source>
        <translation>Cable file:</translation>
    </message>
    <message>
        <source>Kabelmåling</source>
        <translation>Cable measurement</translation>
    </message>
    <message>
        <source>Touchstone S1P (*.s1p *.S1P);;Alle filer (*)</source>
        <translation>Touchstone S1P (*.s1p *.S1P);;All files (*)</translation>
    </message>
    <message>
        <source>Kabelfilen kan ikke brukes: %1</source>
        <translation>The cable file cannot be used: %1</translation>
    </message>
    <message>
        <source>Velg filen med kabelmålingen.</source>
        <translation>Choose the file with the cable measurement.</translation>
    </message>
    <message>
        <source>Skriv kabelens lengde i meter.</source>
        <translation>Type the cable’s length in metres.</translation>
    </message>
    <message>
        <source>Skriv hastighetsfaktor, Z0 og tapet ved én frekvens (og gjerne ved en til).</source>
        <translation>Type the velocity factor, Z0 and the loss at one frequency (and preferably at another).</translation>
    </message>
    <message>
        <source>Det andre tapet trenger både dB/100 m og MHz.</source>
        <translation>The second loss needs both dB/100 m and MHz.</translation>
    </message>
    <message>
        <source>Kabelen kan ikke brukes: %1.</source>
        <translation>The cable cannot be used: %1.</translation>
    </message>
    <message>
        <source>Målt gjennom kabelen fra stasjonen? Oppgi kabelen, så viser Kurvelo antennen slik den er ved matepunktet: impedans, resonans, Smith-diagram og SWR med kabelens tap og transformasjon tatt bort. Strøm på utsiden av skjermen (fellesmodus) kan ingen kabel ta bort.</source>
        <translation>Measured through the feedline from the shack? Give the cable, and Kurvelo shows the antenna as it is at the feed point: impedance, resonance, Smith chart and SWR with the cable’s loss and transformation taken out. No cable model can take out current on the outside of the shield (common mode).</translation>
    </message>
    <message>
        <source>Søk etter kabel</source>
        <translation>Search for a cable</translation>
    </message>
    <message>
        <source>navn, type eller kilde: rg213, lmr 400, belden, fujikura</source>
        <translation>name, type or source: rg213, lmr 400, belden, fujikura</translation>
    </message>
    <message>
        <source>Søk:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Kabel</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Kilde</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Kilde:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>Ingen kabel passer</source>
        <translation>No cable fits</translation>
    </message>
    <message>
        <source>1 kabel passer</source>
        <translation>1 cable fits</translation>
    </message>
    <message>
        <source>%1 kabler passer</source>
        <translation>%1 cables fit</translation>
    </message>
    <message>
        <source>%1 ved %2 MHz</source>
        <translation>%1 at %2 MHz</translation>
    </message>
    <message>
        <source>%1.
Tap (dB/100 m): %2.</source>
        <translation>%1.
Loss (dB/100 m): %2.</translation>
    </message>
</context>
<context>
    <name>TOppstart</name>
    <message>
        <source>Båndplanen ble ikke tatt i bruk: %1</source>
        <translation>The band plan was not used: %1</translation>
    </message>
    <message>
        <source>Båndplanen «%1» fra forrige gang finnes ikke lenger, eller har feil; viser %2. Valget står i innstillingene til du velger en annen plan.</source>
        <translation>The band plan “%1” from last time no longer exists, or has errors; showing %2. The choice stays in the settings until you choose another plan.</translation>
    </message>
    <message>
        <source>Båndet fra forrige gang kan ikke brukes: %1. Viser hele planen.</source>
        <translation>The band from last time cannot be used: %1. Showing the whole plan.</translation>
    </message>
    <message>
        <source>Båndet «%1» fra forrige gang finnes ikke i båndplanen «%2»; viser hele planen.</source>
        <translation>The band “%1” from last time is not in the band plan “%2”; showing the whole plan.</translation>
    </message>
    <message>
        <source>«%1» er ingen vanlig fil eller mappe</source>
        <translation>“%1” is no ordinary file or folder</translation>
    </message>
    <message>
        <source>«%1» finnes ikke</source>
        <translation>“%1” does not exist</translation>
    </message>
    <message>
        <source>Kunne ikke lese «%1»: %2</source>
        <translation>Could not read “%1”: %2</translation>
    </message>
    <message>
        <source>«%1» er lest</source>
        <translation>“%1” was read</translation>
    </message>
    <message>
        <source>Matekabelen til «%1» er ikke brukt: %2</source>
        <translation>The feedline of “%1” is not applied: %2</translation>
    </message>
    <message>
        <source>%1 fil fra forrige gang fikk ikke plass i innstillingsfilen (den kan være høyst 16 MiB) og er ikke åpnet igjen.</source>
        <translation>%1 file from last time did not fit in the settings file (it can be at most 16 MiB) and was not opened again.</translation>
    </message>
    <message>
        <source>%1 filer fra forrige gang fikk ikke plass i innstillingsfilen (den kan være høyst 16 MiB) og er ikke åpnet igjen.</source>
        <translation>%1 files from last time did not fit in the settings file (it can be at most 16 MiB) and were not opened again.</translation>
    </message>
    <message>
        <source>«%1» er ikke kalibrert: %2</source>
        <translation>“%1” is not calibrated: %2</translation>
    </message>
</context>
<context>
    <name>TResultatpanel</name>
    <message>
        <source>Forskjell:  B =</source>
        <translation>Diff.:  B =</translation>
    </message>
    <message>
        <source>minus  A =</source>
        <translation>minus A =</translation>
    </message>
    <message>
        <source>(positiv = B har dippen høyere i frekvens)</source>
        <translation>(positive = B has the dip higher in frequency)</translation>
    </message>
    <message>
        <source>Resultattabell</source>
        <translation>Results table</translation>
    </message>
    <message>
        <source>Per fil: dippen (MHz / SWR; i parentes når den ligger utenfor båndet) og SWR i båndet (på midtfrekvensen, og laveste–høyeste i båndet). Klikk i en kolonne for å vise båndet.</source>
        <translation>Per file: the dip (MHz / SWR; in brackets when it lies outside the band) and the SWR in the band (at the centre frequency, and lowest–highest in the band). Click a column to show its band.</translation>
    </message>
</context>
<context>
    <name>TSerieport</name>
    <message>
        <source>ingen tilgang: brukeren %1 må være med i gruppen %2 (sudo usermod -aG %2 %1, logg så ut og inn igjen)</source>
        <translation>no access: the user %1 must be in the group %2 (sudo usermod -aG %2 %1, then log out and in again)</translation>
    </message>
    <message>
        <source>%1 (prosess %2)</source>
        <translation>%1 (process %2)</translation>
    </message>
    <message>
        <source>i bruk av %1, som prøver porter som ligner modemer: installer Kurvelo-pakkens udev-regel, eller stopp den (sudo systemctl stop ModemManager)</source>
        <translation>in use by %1, which probes ports that look like modems: install the Kurvelo package’s udev rule, or stop it (sudo systemctl stop ModemManager)</translation>
    </message>
    <message>
        <source>i bruk av %1: lukk programmet, eller vent til det slipper porten</source>
        <translation>in use by %1: close the program, or wait until it lets go of the port</translation>
    </message>
    <message>
        <source>i bruk av et annet program, trolig ModemManager, som prøver porter som ligner modemer: installer Kurvelo-pakkens udev-regel, eller stopp den (sudo systemctl stop ModemManager)</source>
        <translation>in use by another program, probably ModemManager, which probes ports that look like modems: install the Kurvelo package’s udev rule, or stop it (sudo systemctl stop ModemManager)</translation>
    </message>
    <message>
        <source>i bruk av et annet program (analysatorens eget program, eller et terminalprogram?): lukk det og prøv igjen</source>
        <translation>in use by another program (the analyser’s own program, or a terminal program?): close it and try again</translation>
    </message>
    <message>
        <source>ingen tilgang</source>
        <translation>no access</translation>
    </message>
    <message>
        <source>i bruk av %1</source>
        <translation>in use by %1</translation>
    </message>
    <message>
        <source>%1 er %2</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>%1 finnes ikke (er analysatoren koblet fra?)</source>
        <translation>%1 does not exist (is the analyser unplugged?)</translation>
    </message>
    <message>
        <source>%1 kan ikke åpnes: %2</source>
        <translation>%1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>%1 er ingen serieport: %2</source>
        <translation>%1 is no serial port: %2</translation>
    </message>
    <message>
        <source>%1 kan ikke stilles inn: %2</source>
        <translation>%1 cannot be set up: %2</translation>
    </message>
    <message>
        <source>porten tar ikke %1 Bd</source>
        <translation>the port does not take %1 Bd</translation>
    </message>
    <message>
        <source>porten kan ikke stilles til %1 Bd: %2</source>
        <translation>the port cannot be set to %1 Bd: %2</translation>
    </message>
    <message>
        <source>ukjent enhet</source>
        <translation>unknown device</translation>
    </message>
</context>
<context>
    <name>TStatuslinje</name>
    <message>
        <source>Åpne S1P-filer med «Åpne...», eller dra dem inn i vinduet.</source>
        <translation>Open S1P files with “Open...”, or drag them into the window.</translation>
    </message>
    <message>
        <source>Statuslinje</source>
        <translation>Status bar</translation>
    </message>
</context>
<context>
    <name>TTilpasningsvindu</name>
    <message>
        <source>Tilpasning (L-nettverk)</source>
        <translation>Matching (L-network)</translation>
    </message>
    <message>
        <source>&amp;Frekvens (MHz):</source>
        <translation>&amp;Frequency (MHz):</translation>
    </message>
    <message>
        <source>&amp;Dippen i båndet</source>
        <translation>The &amp;dip in the band</translation>
    </message>
    <message>
        <source>Mål (&amp;Ω):</source>
        <translation>Target (&amp;Ω):</translation>
    </message>
    <message>
        <source>Ctrl+T i diagrammet tar frekvensen ved pekeren.</source>
        <translation>Ctrl+T in the chart takes the frequency at the pointer.</translation>
    </message>
    <message>
        <source>L-nettverk</source>
        <translation>L-network</translation>
    </message>
    <message>
        <source>Velg en løsning for å tegne den kraftig i Smith-diagrammet. </source>
        <translation>Choose a solution to draw it bold on the Smith chart. </translation>
    </message>
    <message>
        <source>Ingen vist fil har en impedans å tilpasse.</source>
        <translation>No file shown has an impedance to match.</translation>
    </message>
    <message>
        <source>Velg et bånd for dippen, eller skriv en frekvens.</source>
        <translation>Choose a band for the dip, or type a frequency.</translation>
    </message>
    <message>
        <source>«%1» kan ikke være frekvensen: %2.</source>
        <translation>“%1” cannot be the frequency: %2.</translation>
    </message>
    <message>
        <source>det er ingen frekvens i MHz</source>
        <translation>it is no frequency in MHz</translation>
    </message>
    <message>
        <source>«%1» kan ikke være målet: en motstand fra 1 til 10000 Ω.</source>
        <translation>“%1” cannot be the target: a resistance from 1 to 10000 Ω.</translation>
    </message>
</context>
<context>
    <name>TTrimavlesning</name>
    <message>
        <source>Dipp</source>
        <translation>Dip</translation>
    </message>
    <message>
        <source>Velg et bånd i «Område» for dippen og klipprådet.</source>
        <translation>Choose a band in “Range” for the dip and the trim advice.</translation>
    </message>
    <message>
        <source>Dipp i %1</source>
        <translation>Dip in %1</translation>
    </message>
    <message>
        <source>Ingen dipp i %1.</source>
        <translation>No dip in %1.</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>SWR %1</source>
        <translation>SWR %1</translation>
    </message>
    <message>
        <source>Første steg av %1 cm i alt, så mål igjen; målet er %2 MHz.</source>
        <translation>First step of %1 cm in all, then measure again; the target is %2 MHz.</translation>
    </message>
    <message>
        <source>Målet er %1 MHz.</source>
        <translation>The target is %1 MHz.</translation>
    </message>
    <message>
        <source>Endring av lengden; skriv lengden i klipprådet for centimeter. Målet er %1 MHz.</source>
        <translation>Change of the length; type the length in the trim advice for centimetres. The target is %1 MHz.</translation>
    </message>
    <message>
        <source>Dippen er %1.</source>
        <translation>The dip is %1.</translation>
    </message>
</context>
<context>
    <name>TTrimfelt</name>
    <message>
        <source>Dipp</source>
        <translation>Dip</translation>
    </message>
    <message>
        <source>SWR</source>
        <translation>SWR</translation>
    </message>
    <message>
        <source>Neste klipp</source>
        <translation>Next cut</translation>
    </message>
    <message>
        <source>Merknad til klipprådet</source>
        <translation>Remark on the trim advice</translation>
    </message>
</context>
<context>
    <name>TV2analysator</name>
    <message>
        <source>analysatoren svarer ikke på spørsmålet om hva den er (ingenting på %1 s)</source>
        <translation>the analyser does not answer the question of what it is (nothing in %1 s)</translation>
    </message>
    <message>
        <source>analysatoren ble ikke ferdig: %1 av %2 punkter på %3 s</source>
        <translation>the analyser did not finish: %1 of %2 points in %3 s</translation>
    </message>
    <message>
        <source>analysatoren sendte %1 av %2 punkter og et halvt til, og så ingenting på %3 s</source>
        <translation>the analyser sent %1 of %2 points and half another, and then nothing for %3 s</translation>
    </message>
    <message>
        <source>analysatoren sendte %1 av %2 punkter og så ingenting på %3 s</source>
        <translation>the analyser sent %1 of %2 points and then nothing for %3 s</translation>
    </message>
    <message>
        <source>avbrutt</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>analysatoren ga ikke alle de %1 punktene av sveipet på %2 lesinger</source>
        <translation>the analyser did not give all %1 points of the sweep in %2 reads</translation>
    </message>
    <message>
        <source>analysatoren sendte et punkt med feil sjekksum: bytene kom ikke fram som de ble sendt</source>
        <translation>the analyser sent a point with a wrong checksum: the bytes did not arrive as they were sent</translation>
    </message>
    <message>
        <source>analysatoren sendte punkt nummer %1 i et sveip av %2 punkter: det hører ikke til sveipet</source>
        <translation>the analyser sent point number %1 in a sweep of %2 points: it does not belong to the sweep</translation>
    </message>
</context>
<context>
    <name>TVerktoypanel</name>
    <message>
        <source>Filer leses inn. Vent til innlesingen er ferdig, eller trykk Escape for å avbryte den.</source>
        <translation>Files are being read. Wait until reading is done, or press Escape to cancel it.</translation>
    </message>
    <message>
        <source>Åpne...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Legg til...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Fjern</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Fjern alle</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Zoom inn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom ut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>SWR-skala 1 til:</source>
        <translation>SWR scale 1 to:</translation>
    </message>
    <message>
        <source>Øverste SWR i diagrammet (logaritmisk skala)</source>
        <translation>Top SWR of the chart (logarithmic scale)</translation>
    </message>
    <message>
        <source>Vis dipper i diagrammet</source>
        <translation>Show dips in the chart</translation>
    </message>
    <message>
        <source>Vis båndbredde</source>
        <translation>Show bandwidth</translation>
    </message>
    <message>
        <source>Diagram:</source>
        <translation>Chart:</translation>
    </message>
    <message>
        <source>Hva diagrammet viser: %1</source>
        <translation>What the chart shows: %1</translation>
    </message>
    <message>
        <source>, eller </source>
        <translation>, or </translation>
    </message>
    <message>
        <source>Båndplan:</source>
        <translation>Band plan:</translation>
    </message>
    <message>
        <source>Hvilke bånd som vises: de innebygde planene, og dine egne fra mappen baandplaner ved innstillingsfilen</source>
        <translation>Which bands are shown: the built-in plans, and your own from the folder baandplaner beside the settings file</translation>
    </message>
    <message>
        <source>Båndet %1–%2 MHz. Dippen letes etter i %3–%4 MHz.</source>
        <translation>The band %1–%2 MHz. The dip is looked for in %3–%4 MHz.</translation>
    </message>
    <message>
        <source>Åpne én eller flere S1P-filer (erstatter dem som vises)</source>
        <translation>Open one or more S1P files (replacing those shown)</translation>
    </message>
    <message>
        <source>Legg til én eller flere S1P-filer</source>
        <translation>Add one or more S1P files</translation>
    </message>
    <message>
        <source>Fjern filen som er valgt i listen</source>
        <translation>Remove the file chosen in the list</translation>
    </message>
</context>
<context>
    <name>Tabell</name>
    <message>
        <source>Z i kolonnene «%1» og «%2» (%3) stemmer ikke med S11 (%4 mot 50 Ω)</source>
        <translation>Z in the columns “%1” and “%2” (%3) does not agree with S11 (%4 against 50 Ω)</translation>
    </message>
    <message>
        <source>SWR i kolonnen «%1» (%2) stemmer ikke med S11 (SWR %3)</source>
        <translation>SWR in the column “%1” (%2) does not agree with S11 (SWR %3)</translation>
    </message>
    <message>
        <source>returtapet i kolonnen «%1» (%2 dB) stemmer ikke med S11 (%3 dB)</source>
        <translation>the return loss in the column “%1” (%2 dB) does not agree with S11 (%3 dB)</translation>
    </message>
</context>
<context>
    <name>Tidsakse</name>
    <message>
        <source>jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>okt</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>des</source>
        <translation>Dec</translation>
    </message>
</context>
<context>
    <name>Tidsdomene</name>
    <message>
        <source>ingen refleksjon over |Γ| %1</source>
        <translation>no reflection above |Γ| %1</translation>
    </message>
    <message>
        <source>skarp (rektangulært)</source>
        <translation>sharp (rectangular)</translation>
    </message>
    <message>
        <source>normal (Kaiser β 6)</source>
        <translation>normal (Kaiser β 6)</translation>
    </message>
    <message>
        <source>glatt (Kaiser β 13)</source>
        <translation>smooth (Kaiser β 13)</translation>
    </message>
    <message>
        <source>rektangulært</source>
        <translation>rectangular</translation>
    </message>
    <message>
        <source>Hann</source>
        <translation>Hann</translation>
    </message>
    <message>
        <source>Kaiser β %1</source>
        <translation>Kaiser β %1</translation>
    </message>
    <message>
        <source>Filen har bare SWR, ingen fase: uten fasen er det ikke noe tidsdomene.</source>
        <translation>The file has SWR alone, no phase: without the phase there is no time domain.</translation>
    </message>
    <message>
        <source>Filen har %1 punkter; tidsdomenet trenger minst %2.</source>
        <translation>The file has %1 points; the time domain needs at least %2.</translation>
    </message>
    <message>
        <source>Frekvensene står ikke med like steg (punkt %1 ligger utenfor steget på %2 MHz): tidsdomenet trenger et sveip med like steg.</source>
        <translation>The frequencies are not evenly stepped (point %1 lies off the step of %2 MHz): the time domain needs a sweep with even steps.</translation>
    </message>
    <message>
        <source>Punkt %1 har ingen tallverdi for refleksjonen: ikke noe tidsdomene.</source>
        <translation>Point %1 has no numeric value for the reflection: no time domain.</translation>
    </message>
    <message>
        <source>Lavpass trenger et harmonisk sveip, der første frekvens er et helt antall steg fra 0 Hz; dette starter på %1 MHz med steg på %2 MHz. Med samme stopp og %3 punkter: start på %4 MHz.</source>
        <translation>Low-pass needs a harmonic sweep, whose first frequency is a whole number of steps from 0 Hz; this one starts at %1 MHz with steps of %2 MHz. With the same stop and %3 points: start at %4 MHz.</translation>
    </message>
    <message>
        <source>Lavpass måtte finne opp %1 punkter mellom 0 Hz og det laveste (%2 MHz), mer enn en tidel av alle. Med samme stopp og %3 punkter: start på %4 MHz.</source>
        <translation>Low-pass would have to make up %1 points between 0 Hz and the lowest (%2 MHz), more than a tenth of them all. With the same stop and %3 points: start at %4 MHz.</translation>
    </message>
    <message>
        <source>Det laveste punktet (%1 MHz) er tatt som verdien ved 0 Hz.</source>
        <translation>The lowest point (%1 MHz) is taken as the value at 0 Hz.</translation>
    </message>
    <message>
        <source>Verdien ved 0 Hz er ført ned fra de to laveste punktene.</source>
        <translation>The value at 0 Hz is carried down from the two lowest points.</translation>
    </message>
    <message>
        <source>Verdien ved 0 Hz og %1 punkter under det laveste er ført ned fra de to laveste punktene.</source>
        <translation>The value at 0 Hz and %1 points below the lowest are carried down from the two lowest points.</translation>
    </message>
    <message>
        <source>rekkevidde %1, oppløsning %2</source>
        <translation>range %1, resolution %2</translation>
    </message>
    <message>
        <source>VF %1</source>
        <translation>VF %1</translation>
    </message>
    <message>
        <source>VF %1 fra matekabelen</source>
        <translation>VF %1 from the feedline</translation>
    </message>
    <message>
        <source>VF 1: elektrisk lengde</source>
        <translation>VF 1: electrical length</translation>
    </message>
    <message>
        <source>For grovt: %1 punkter deler rekkevidden i bare %2 celler; %3 punkter over samme spenn gir %4.</source>
        <translation>Too coarse: %1 points divide the range into only %2 cells; %3 points over the same span give %4.</translation>
    </message>
    <message>
        <source>For smalt: oppløsningen er %1; et spenn på minst %2 MHz gir %3.</source>
        <translation>Too narrow: the resolution is %1; a span of at least %2 MHz gives %3.</translation>
    </message>
    <message>
        <source>Rekkevidden (%1) er kortere enn matekabelen (%2): det som ligger lenger ute, kommer igjen nærmere. %3 punkter over samme spenn rekker %4.</source>
        <translation>The range (%1) is shorter than the feedline (%2): what lies further out comes back nearer. %3 points over the same span reach %4.</translation>
    </message>
    <message>
        <source>mulig feil ved %1: |Γ| %2</source>
        <translation>possible fault at %1: |Γ| %2</translation>
    </message>
    <message>
        <source>mulig feil ved %1: |Γ| %2, Γ %3, deretter %4</source>
        <translation>possible fault at %1: |Γ| %2, Γ %3, then %4</translation>
    </message>
    <message>
        <source>%1: %2 (%3, vindu %4)</source>
        <translation>%1: %2 (%3, window %4)</translation>
    </message>
    <message>
        <source>Tidsdomenet finner ingen ende på kabelen.</source>
        <translation>The time domain finds no end to the cable.</translation>
    </message>
    <message>
        <source>Fra toppen i tidsdomenet: elektrisk lengde %1 m (oppløsning %2 m), som gir hastighetsfaktor %3 for %4 m.</source>
        <translation>From the peak in the time domain: electrical length %1 m (resolution %2 m), which gives velocity factor %3 for %4 m.</translation>
    </message>
    <message>
        <source>Fra toppen i tidsdomenet: elektrisk lengde %1 m (oppløsning %2 m).</source>
        <translation>From the peak in the time domain: electrical length %1 m (resolution %2 m).</translation>
    </message>
</context>
<context>
    <name>Tidsrapport</name>
    <message>
        <source>--vf venter en hastighetsfaktor fra 0,1 til 1, ikke «%1»</source>
        <translation>--vf expects a velocity factor from 0.1 to 1, not “%1”</translation>
    </message>
    <message>
        <source>--vindu må være normal, glatt, skarp, hann, rektangulaer eller kaiser=BETA (BETA fra 0 til 40), ikke «%1»</source>
        <translation>--vindu must be normal, glatt, skarp, hann, rektangulaer or kaiser=BETA (BETA from 0 to 40), not “%1”</translation>
    </message>
    <message>
        <source>--tidspunkter venter et helt tall fra 16 til %1, ikke «%2»</source>
        <translation>--tidspunkter expects a whole number from 16 to %1, not “%2”</translation>
    </message>
    <message>
        <source>--lavpass, --vf, --vindu og --tidspunkter gjelder tidsdomenet; bruk dem med --tid eller --diagram tid</source>
        <translation>--lavpass, --vf, --vindu and --tidspunkter apply to the time domain; use them with --tid or --diagram tid</translation>
    </message>
    <message>
        <source>--tid skriver sin egen tekst; velg den eller --punkter, --klipprad og --historikk</source>
        <translation>--tid writes its own text; choose it or --punkter, --klipprad and --historikk</translation>
    </message>
    <message>
        <source>--tid skriver bare tidsdomenet; lag bildet eller PDF-en i en egen kjøring (med --diagram tid)</source>
        <translation>--tid writes only the time domain; make the picture or the PDF in a run of its own (with --diagram tid)</translation>
    </message>
    <message>
        <source>Kunne ikke lese %1:
%2</source>
        <translation>Could not read %1:
%2</translation>
    </message>
</context>
<context>
    <name>Tidsvisning</name>
    <message>
        <source>Sprangets impedans (Ω)</source>
        <translation>Step impedance (Ω)</translation>
    </message>
    <message>
        <source>|Γ|</source>
        <translation>|Γ|</translation>
    </message>
    <message>
        <source>… og %1 filer til</source>
        <translation>… and %1 more files</translation>
    </message>
    <message>
        <source>%1: %2 (%3, vindu %4)</source>
        <translation>%1: %2 (%3, window %4)</translation>
    </message>
    <message>
        <source>Avstand (ft)</source>
        <translation>Distance (ft)</translation>
    </message>
    <message>
        <source>Avstand (m)</source>
        <translation>Distance (m)</translation>
    </message>
</context>
<context>
    <name>Tilpasning</name>
    <message>
        <source>filen har bare SWR, ingen impedans å tilpasse</source>
        <translation>the file has SWR alone, no impedance to match</translation>
    </message>
    <message>
        <source>%1 MHz ligger utenfor målingen (%2–%3 MHz)</source>
        <translation>%1 MHz lies outside the measurement (%2–%3 MHz)</translation>
    </message>
    <message>
        <source>%1 MHz: %2 kan ikke tilpasses med tapsfrie deler</source>
        <translation>%1 MHz: %2 cannot be matched with lossless parts</translation>
    </message>
    <message>
        <source>målet er ingen motstand over 0 Ω</source>
        <translation>the target is no resistance above 0 Ω</translation>
    </message>
    <message>
        <source>ingen dipp i %1</source>
        <translation>no dip in %1</translation>
    </message>
    <message>
        <source>%1 parallelt</source>
        <translation>%1 shunt</translation>
    </message>
    <message>
        <source>%1 i serie</source>
        <translation>%1 in series</translation>
    </message>
    <message>
        <source>shunt–serie</source>
        <translation>shunt–series</translation>
    </message>
    <message>
        <source>serie–shunt</source>
        <translation>series–shunt</translation>
    </message>
    <message>
        <source>Z = %1 %2 j%3 Ω</source>
        <translation>Z = %1 %2 j%3 Ω</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 MHz, %3, mål %4 Ω</source>
        <translation>%1: %2 MHz, %3, target %4 Ω</translation>
    </message>
    <message>
        <source>%1: %2 MHz, %3, mål %4 Ω; SWR i båndet %5</source>
        <translation>%1: %2 MHz, %3, target %4 Ω; SWR in the band %5</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Oppsett</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Ved lasten</source>
        <translation>At the load</translation>
    </message>
    <message>
        <source>Ved kilden</source>
        <translation>At the source</translation>
    </message>
    <message>
        <source>SWR i båndet: eksakt / E12 / E24</source>
        <translation>SWR in the band: exact / E12 / E24</translation>
    </message>
    <message>
        <source>L-nettverk for %1: %2</source>
        <translation>L-network for %1: %2</translation>
    </message>
    <message>
        <source>L-nettverk for %1 ved %2 MHz til %3 Ω</source>
        <translation>L-network for %1 at %2 MHz to %3 Ω</translation>
    </message>
    <message>
        <source>Løsning %1 av %2: %3</source>
        <translation>Solution %1 of %2: %3</translation>
    </message>
    <message>
        <source>ved lasten: %1</source>
        <translation>at the load: %1</translation>
    </message>
    <message>
        <source>ved kilden: %1</source>
        <translation>at the source: %1</translation>
    </message>
    <message>
        <source>%1: %2 gir SWR %3</source>
        <translation>%1: %2 gives SWR %3</translation>
    </message>
    <message>
        <source>%1: %2 gir SWR %3, i %4 høyst %5</source>
        <translation>%1: %2 gives SWR %3, at most %5 in %4</translation>
    </message>
    <message>
        <source>Delene er tapsfrie; E12 og E24 er nærmeste standardverdi etter forholdet, SWR mot målet.</source>
        <translation>The parts are lossless; E12 and E24 are the nearest standard value by ratio, SWR against the target.</translation>
    </message>
</context>
<context>
    <name>Touchstone</name>
    <message>
        <source>Filen har %1-parametre, som bare finnes for toporter; en enport-fil må ha S-, Z- eller Y-parametre</source>
        <translation>The file has %1 parameters, which exist only for two-ports; a one-port file must have S, Z or Y parameters</translation>
    </message>
    <message>
        <source>Filen er en kalibrering, ingen måling: velg den med «Kalibrer...» (Ctrl+Shift+K) og merk målingene som rå</source>
        <translation>The file is a calibration, no measurement: choose it with “Calibrate...” (Ctrl+Shift+K) and mark the measurements as raw</translation>
    </message>
</context>
<context>
    <name>Visning</name>
    <message>
        <source>Impedans</source>
        <translation>Impedance</translation>
    </message>
    <message>
        <source>Impedans (R og X)</source>
        <translation>Impedance (R and X)</translation>
    </message>
    <message>
        <source>impedansen (R og X) over frekvensen</source>
        <translation>the impedance (R and X) over frequency</translation>
    </message>
    <message>
        <source>Smith-diagram</source>
        <translation>Smith chart</translation>
    </message>
    <message>
        <source>Smith-diagrammet</source>
        <translation>the Smith chart</translation>
    </message>
    <message>
        <source>Historikk</source>
        <translation>History</translation>
    </message>
    <message>
        <source>båndets dipp over tid (historikk)</source>
        <translation>the band’s dip over time (history)</translation>
    </message>
    <message>
        <source>Tid</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Langs kabelen</source>
        <translation>Along the cable</translation>
    </message>
    <message>
        <source>refleksjonene langs kabelen (tid)</source>
        <translation>the reflections along the cable (time)</translation>
    </message>
</context>
<context>
    <name>kurvelo</name>
    <message>
        <source>kurvelo: --sprak må være en eller nb, ikke «%1»
</source>
        <translation>kurvelo: --sprak must be en or nb, not “%1”
</translation>
    </message>
    <message>
        <source>kurvelo: systemet gir ingen nye tråder (%1); vinduet kan ikke tegnes uten. Innstillingene er ikke rørt. kurvelo-rapport virker også uten tråder.
</source>
        <translation>kurvelo: the system gives no new threads (%1); the window cannot be drawn without them. The settings are untouched. kurvelo-rapport works without threads too.
</translation>
    </message>
    <message>
        <source>Bruk: kurvelo [VALG] [FIL...]

Viser SWR-kurvene til S1P-filer (Touchstone, én port) fra en vektoriell
nettverksanalysator, finner resonansen (dippen) på hvert av de ni HF-båndene og
sammenligner to målinger, A og B. Filene som nevnes, legges til dem fra forrige
gang; en mappe gir alle S1P-filene i den, ordnet etter når de ble målt.

Valg:
  --help      vis denne hjelpen
  --version   vis versjonen
  --sprak SPRÅK
              vis vinduet på engelsk (en) eller norsk (nb); standard er språket
              som er valgt i vinduet (Ctrl+Shift+N), ellers systemets (engelsk
              for en_*, ellers norsk)
  --          det som følger, er filer, også om navnet begynner med -

Innstillingene lagres i ~/.config/Kurvelo/kurvelo.ini.
</source>
        <translation>Usage: kurvelo [OPTION] [FILE...]

Shows the SWR curves of S1P files (Touchstone, one port) from a vector network
analyser, finds the resonance (the dip) on each of the nine HF bands and
compares two measurements, A and B. The files named are added to those of the
last run; a folder gives all the S1P files in it, in the order they were measured.

Options:
  --help      show this help
  --version   show the version
  --sprak LANGUAGE
              show the window in English (en) or Norwegian (nb); the default is
              the language chosen in the window (Ctrl+Shift+N), else the
              system&apos;s (English for en_*, else Norwegian)
  --          what follows are files, even if a name begins with -

The settings are kept in ~/.config/Kurvelo/kurvelo.ini.
</translation>
    </message>
</context>
<context>
    <name>kurvelo-rapport</name>
    <message>
        <source>kurvelo-rapport: %1
Se «kurvelo-rapport --help».
</source>
        <translation>kurvelo-rapport: %1
See “kurvelo-rapport --help”.
</translation>
    </message>
    <message>
        <source>%1 venter et helt tall fra %2 til %3, ikke «%4»</source>
        <translation>%1 expects a whole number from %2 to %3, not “%4”</translation>
    </message>
    <message>
        <source>fant ikke båndet «%1» i %2; det finnes i %3 (--baandplan %4)</source>
        <translation>found no band “%1” in %2; it is in %3 (--baandplan %4)</translation>
    </message>
    <message>
        <source>ukjent bånd «%1» i båndplanen «%2»; kjente bånd: %3 og &quot;%4&quot;</source>
        <translation>unknown band “%1” in the band plan “%2”; known bands: %3 and &quot;%4&quot;</translation>
    </message>
    <message>
        <source>ukjent båndplan «%1»; innebygde: %2, eller stien til en planfil (navn;fra_MHz;til_MHz per linje)</source>
        <translation>unknown band plan “%1”; built in: %2, or the path of a plan file (name;from_MHz;to_MHz per line)</translation>
    </message>
    <message>
        <source>--skala må være 2, 3, 5, 10, 20 eller 50, ikke «%1»</source>
        <translation>--skala must be 2, 3, 5, 10, 20 or 50, not “%1”</translation>
    </message>
    <message>
        <source>--diagram må være %1, ikke «%2»</source>
        <translation>--diagram must be %1, not “%2”</translation>
    </message>
    <message>
        <source> eller </source>
        <translation> or </translation>
    </message>
    <message>
        <source>%1 venter et tall over null, ikke «%2»</source>
        <translation>%1 expects a number above zero, not “%2”</translation>
    </message>
    <message>
        <source>--lengde venter N=METER, for eksempel 1=21.6, ikke «%1»</source>
        <translation>--lengde expects N=METRES, for example 1=21.6, not “%1”</translation>
    </message>
    <message>
        <source>--lengde: %1, ikke «%2»</source>
        <translation>--lengde: %1, not “%2”</translation>
    </message>
    <message>
        <source>--kabel venter N=..., ikke «%1» (for eksempel 1=25,0.66,4.6@10 eller 1=RG-213,25)</source>
        <translation>--kabel expects N=..., not “%1” (for example 1=25,0.66,4.6@10 or 1=RG-213,25)</translation>
    </message>
    <message>
        <source>--kabel: %1, ikke «%2» (for eksempel 1=25,0.66,4.6@10 eller 1=RG-213,25; se --kabeltyper)</source>
        <translation>--kabel: %1, not “%2” (for example 1=25,0.66,4.6@10 or 1=RG-213,25; see --kabeltyper)</translation>
    </message>
    <message>
        <source>%1 venter N=FIL.s1p, ikke «%2»</source>
        <translation>%1 expects N=FILE.s1p, not “%2”</translation>
    </message>
    <message>
        <source>--sprak må være en eller nb, ikke «%1»</source>
        <translation>--sprak must be en or nb, not “%1”</translation>
    </message>
    <message>
        <source>--maal: %1, ikke «%2»</source>
        <translation>--maal: %1, not “%2”</translation>
    </message>
    <message>
        <source>%1 mangler en verdi</source>
        <translation>%1 lacks a value</translation>
    </message>
    <message>
        <source>--png venter et filnavn</source>
        <translation>--png expects a file name</translation>
    </message>
    <message>
        <source>--pdf venter et filnavn</source>
        <translation>--pdf expects a file name</translation>
    </message>
    <message>
        <source>ukjent valg «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>ingen filer oppgitt</source>
        <translation>no files given</translation>
    </message>
    <message>
        <source>bildet kan ha høyst 100 millioner piksler (for eksempel 10000 × 10000), ikke %1 × %2</source>
        <translation>the image can have at most 100 million pixels (for example 10000 × 10000), not %1 × %2</translation>
    </message>
    <message>
        <source>--a og --b må peke på en av de %1 filene</source>
        <translation>--a and --b must point to one of the %1 files</translation>
    </message>
    <message>
        <source>--lengde må peke på en av de %1 filene</source>
        <translation>--lengde must point to one of the %1 files</translation>
    </message>
    <message>
        <source>--kabel og --kabelfil må peke på en av de %1 filene</source>
        <translation>--kabel and --kabelfil must point to one of the %1 files</translation>
    </message>
    <message>
        <source>fil nummer %1 har fått to kabler</source>
        <translation>file number %1 has been given two cables</translation>
    </message>
    <message>
        <source>--punkter, --klipprad og --historikk skriver hver sin tekst; velg én av dem</source>
        <translation>--punkter, --klipprad and --historikk each write their own text; choose one of them</translation>
    </message>
    <message>
        <source>--punkter skriver bare målepunktene; lag bildet eller PDF-en i en egen kjøring</source>
        <translation>--punkter writes only the measured points; make the image or the PDF in a run of its own</translation>
    </message>
    <message>
        <source>--klipprad trenger et bånd: --baand &quot;40 m&quot; eller et annet</source>
        <translation>--klipprad needs a band: --baand &quot;40 m&quot; or another</translation>
    </message>
    <message>
        <source>--historikk trenger et bånd: --baand &quot;40 m&quot; eller et annet</source>
        <translation>--historikk needs a band: --baand &quot;40 m&quot; or another</translation>
    </message>
    <message>
        <source>Kunne ikke lese kabelfilen %1:
%2
</source>
        <translation>Could not read the cable file %1:
%2
</translation>
    </message>
    <message>
        <source>Kunne ikke lese %1:
%2
</source>
        <translation>Could not read %1:
%2
</translation>
    </message>
    <message>
        <source>kan ikke skrive til standard ut: %1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>finner ikke kurvelo-rapport-bilder, som tegner bilder og PDF (det skal ligge i %1); installer Kurvelo på nytt</source>
        <translation>cannot find kurvelo-rapport-bilder, which draws images and PDF (it should be in %1); install Kurvelo again</translation>
    </message>
    <message>
        <source>--mal venter en port, for eksempel /dev/ttyACM0</source>
        <translation>--mal expects a port, for example /dev/ttyACM0</translation>
    </message>
    <message>
        <source>--lagre kan gis bare én gang</source>
        <translation>--lagre can be given only once</translation>
    </message>
    <message>
        <source>--lagre venter et filnavn</source>
        <translation>--lagre expects a file name</translation>
    </message>
    <message>
        <source>--fra, --til, --antall, --snitt og --lagre hører til --mal PORT</source>
        <translation>--fra, --til, --antall, --snitt and --lagre belong to --mal PORT</translation>
    </message>
    <message>
        <source>--mal trenger --fra MHZ, --til MHZ, --antall N og --lagre FIL.s1p</source>
        <translation>--mal needs --fra MHZ, --til MHZ, --antall N and --lagre FILE.s1p</translation>
    </message>
    <message>
        <source>--mal kan ikke måle slik: %1</source>
        <translation>--mal cannot measure so: %1</translation>
    </message>
    <message>
        <source>Kalibreringen passer ikke til sveipet: %1</source>
        <translation>The calibration does not fit the sweep: %1</translation>
    </message>
    <message>
        <source>merk: sveipet fra %1 er ukalibrert (analysatoren sender målingen uten kalibrering over USB); filen sier det</source>
        <translation>note: the sweep from %1 is uncalibrated (the analyser sends the measurement without calibration over USB); the file says so</translation>
    </message>
    <message>
        <source>--match: %1, ikke «%2»</source>
        <translation>--match: %1, not “%2”</translation>
    </message>
    <message>
        <source>--losning venter et helt tall fra 1 til 4, ikke «%1»</source>
        <translation>--losning expects a whole number from 1 to 4, not “%1”</translation>
    </message>
    <message>
        <source>--markor: %1, ikke «%2»</source>
        <translation>--markor: %1, not “%2”</translation>
    </message>
    <message>
        <source>høyst åtte markører (--markor)</source>
        <translation>at most eight markers (--markor)</translation>
    </message>
    <message>
        <source>--maal-ohm venter en motstand fra 1 til 10000 Ω, ikke «%1»</source>
        <translation>--maal-ohm expects a resistance from 1 to 10000 Ω, not “%1”</translation>
    </message>
    <message>
        <source>--maal-ohm og --losning hører til --match</source>
        <translation>--maal-ohm and --losning belong to --match</translation>
    </message>
    <message>
        <source>--match, --punkter, --klipprad og --historikk skriver hver sin tekst; velg én av dem</source>
        <translation>--match, --punkter, --klipprad and --historikk each write their own text; choose one of them</translation>
    </message>
    <message>
        <source>--match dipp trenger et bånd: --baand &quot;40 m&quot; eller et annet</source>
        <translation>--match dipp needs a band: --baand &quot;40 m&quot; or another</translation>
    </message>
    <message>
        <source>kunne ikke lage bildet %1</source>
        <translation>could not make the picture %1</translation>
    </message>
    <message>
        <source>--skriv-kalibrering trenger de tre standardene: --kalibrering KORT.s1p,AAPEN.s1p,LAST.s1p</source>
        <translation>--skriv-kalibrering needs the three standards: --kalibrering KORT.s1p,AAPEN.s1p,LAST.s1p</translation>
    </message>
    <message>
        <source>Bruk: kurvelo-rapport [VALG] FIL...

Leser S1P-filer (Touchstone, én port) og skriver resultattabellen slik Kurvelo
viser den: dippen og SWR i båndet for hvert bånd i båndplanen (standard de ni
HF-båndene; se --baandplan).

Valg:
  --csv            skriv én linje per fil og bånd som CSV i stedet for tabellen:
                   fil,baand,dipp_funnet,dipp_mhz,dipp_swr,dipp_i_baandet,
                   baand_gyldig,midt_mhz,swr_midt,swr_min,swr_maks,
                   bredde2_fra_mhz,bredde2_til_mhz,bredde2_khz,bredde2_aapen,
                   bredde15_fra_mhz,bredde15_til_mhz,bredde15_khz,bredde15_aapen,
                   resonans_mhz,resonans_r_ohm,resonans_type,kabel
                   (kabel: korreksjonen for matekabelen, som --kabel tar den);
                   med --baandbredde til sist også q: antennens Q ved dippen
                   fra båndbredden ved SWR 2,618 (tom når en kant mangler)
  --baandbredde    vis båndbredden ved SWR 2 og 1,5 i tabellen og i bildet, og
                   Q ved dippen i tabellen: Q ≈ f0/B·(s − 1)/√s for bredden B
                   ved SWR s = 2,618, som gjelder en antenne tilpasset i dippen
  --punkter        skriv hvert målepunkt som CSV i stedet for tabellen:
                   fil,frekv_mhz,swr,returtap_db,r_ohm,x_ohm,z_abs_ohm,kabel
  --pdf FIL        skriv en rapport som PDF (A4 liggende): filene, diagrammet og
                   hele resultattabellen
  --a N, --b M     velg fil nummer N som A og nummer M som B (regnet fra 1, i
                   den rekkefølgen filene står); da kommer linjene «B − A»
  --png FIL        tegn diagrammet til et PNG-bilde
  --bredde B       bildets bredde i piksler (standard 1300)
  --hoyde H        bildets høyde i piksler (standard 560); høyst 20000 hver
                   og 100 millioner piksler i alt
  --baand NAVN     vis et bånd i bildet, for eksempel &quot;40 m&quot; eller 40m (standard:
                   hele planen, &quot;Hele HF&quot; i HF)
  --baandplan PLAN båndene det spørres om: en innebygd plan (HF, standard) eller
                   en planfil med én linje navn;fra_MHz;til_MHz per bånd
  --baandplaner    skriv de innebygde båndplanene med båndene sine
  --skala S        øverste SWR i bildet: 2, 3, 5, 10, 20 eller 50 (standard 10)
  --uten-dipper    ikke merk dippene i bildet
  --diagram TYPE   hva bildet og rapporten viser: swr (standard), impedans
                   (R og X over frekvensen), smith (Smith-diagrammet),
                   historikk (dippen og SWR i båndet over tid) eller tid
                   (refleksjonene langs kabelen; med --vf, --lavpass, --vindu)
  --klipprad       skriv klippråd for båndet i --baand i stedet for tabellen:
                   hvor mye hver fil må klippes eller skjøtes for å få dippen
                   til målet; med --csv som CSV:
                   fil,baand,dipp_mhz,maal_mhz,endring_prosent,lengde_m,
                   ny_lengde_m,endring_cm,forste_steg_cm,x_ved_maal_ohm,merknad
                   Med --a og --b kommer tilpasningen gjennom to lengder til sist.
  --maal MHZ       klipprådets mål (standard: midt i båndet)
  --lengde N=METER lengden til fil nummer N, i stedet for den i filnavnet
                   (for eksempel dipol_21.60m.s1p)
  --historikk      skriv båndets historikk i --baand i stedet for tabellen: én
                   linje per fil i tidsrekkefølge (tiden fra filnavnet, en dato
                   i en kommentar før dataene, eller når filen ble endret); med
                   --csv som CSV:
                   tid,tidskilde,fil,baand,dipp_mhz,dipp_swr,swr_midt,
                   bredde2_khz,resonans_mhz
  --match MHZ      skriv L-nettverkene som tilpasser hver fil ved frekvensen i
                   stedet for tabellen: de to delene (spole L eller kondensator
                   C, parallelt eller i serie) for hver løsning, nærmeste E12-
                   og E24-verdi og SWR de gir, ved frekvensen og i båndet
                   (--baand, ellers båndet frekvensen ligger i); --match dipp
                   tar hver fils dipp i --baand. Med --csv som CSV:
                   fil,frekv_mhz,losning,oppsett,del1,verdi1,del2,verdi2,
                   swr_e12,swr_e24
                   (oppsett shunt-serie: del1 parallelt over lasten, så del2
                   i serie; serie-shunt: del1 i serie, så del2 parallelt;
                   verdier i nH og pF)
  --maal-ohm R     motstanden --match tilpasser til (standard 50)
  --losning N      med --match og --diagram smith: løsning N (1 til 4) tegnes
                   kraftig i Smith-diagrammet og listes med delene sine; de
                   andre tynt (standard 1). Nettverkene er for fil nummer --a,
                   ellers den første filen
  --markor MHZ     en markør ved frekvensen (opptil åtte, gjentatt): i bildet og
                   PDF-en, og med hver fils verdier der og forskjellen mellom de
                   to første etter tabellen
  --kabel N=LENGDE_M,VF,DB100M@MHZ[,DB100M@MHZ][,Z0=OHM]
                   se fil nummer N ved antennen: matekabelen den ble målt
                   gjennom, tatt bort (for eksempel --kabel 1=25,0.66,4.6@10;
                   ett tap skaleres som √f, to gir a·√f + b·f)
  --kabel N=TYPE,LENGDE_M
                   det samme for en kjent kabel med hele navnet (se
                   --kabeltyper), for eksempel --kabel 1=RG-213,25
  --kabeltabell FIL
                   ta også med kablene i FIL, en kabeltabell som AntScope2s:
                   én kabel per linje navn, Z0, VF, k1, k2, enhet[, MHz]
                   (se README); linjer som ikke kan brukes, skrives til
                   standard feil
  --kabelfil N=FIL.s1p
                   det samme med kabelen målt med åpen ende (FIL), samme
                   referanse; --kabelfil-kort N=FIL med kortsluttet ende;
                   kabelens elektriske lengde og tap skrives til standard feil
  --kabeltyper [SØK]
                   vis de kjente kablene med tapet ved 1,8–435 MHz og hvor
                   tallene er fra; med SØK bare dem som har hvert ord av det
                   i navnet eller kilden, for eksempel --kabeltyper &quot;rg 213&quot;
                   (status 1 når ingen passer)
  --kalibrering KORT.s1p,AAPEN.s1p,LAST.s1p
                   kalibrer hver fil før alt annet: analysatoren har målt en
                   kortslutning, en åpen og en last (ideelle standarder) ved de
                   samme frekvensene, og hver fil regnes om med feilleddene
                   derfra; punkter utenfor kalibreringens område står som målt,
                   og en fil som sier at den alt er kalibrert, kalibreres ikke
  --kalibrering FIL
                   det samme med en lagret kalibrering (se --skriv-kalibrering)
  --skriv-kalibrering FIL
                   skriv kalibreringen fra de tre standardene i --kalibrering
                   til FIL; uten filer å rapportere er det alt som gjøres
  --mal PORT       mål først med analysatoren på PORT (for eksempel /dev/ttyACM0):
                   en NanoVNA med tekstskall, en NanoVNA V2 eller LiteVNA, eller en
                   RigExpert AA, den som svarer. Med --fra MHZ, --til MHZ,
                   --antall N (punkter), --snitt N (gjennomsnittet av N sveip,
                   standard 1) og --lagre FIL.s1p: sveipet skrives til FIL (en fil
                   Kurvelo ikke har skrevet, skrives ikke over), og FIL leses så
                   som en fil gitt der --lagre står. Et sveip fra en V2 er
                   ukalibrert, og filen sier det; med --kalibrering kalibreres
                   det før det skrives. En analysator som svikter, gir
                   meldingen på standard feil, status 1 og ingen fil.
  --tid            se langs kabelen i stedet for tabellen: for hver fil
                   rekkevidden, oppløsningen og de største refleksjonene med
                   avstanden (mulige feil); med --csv én linje per punkt:
                   fil,avstand_m,tid_ns,abs_gamma (båndpass-impulsen)
  --lavpass        med --tid også lavpass-impuls og -sprang (filen må ha et
                   harmonisk sveip): fortegnet skiller åpen fra kortsluttet, og
                   CSV-en får kolonnen sprang_ohm (sprangets impedans)
  --vf VF          hastighetsfaktoren avstanden regnes med (standard: kabelens
                   fra --kabel, ellers 1, elektrisk lengde)
  --vindu V        vinduet over båndet: normal (standard), glatt, skarp, hann,
                   rektangulaer eller kaiser=BETA
  --tidspunkter N  punkter langs rekkevidden (standard omtrent fire per
                   målepunkt), rundet opp til en toerpotens
  --sprak SPRÅK    skriv på engelsk (en) eller norsk (nb); standard etter
                   systemets språk (engelsk for en_*, ellers norsk)
  --help           vis denne hjelpen
  --version        vis versjonen

Avslutningsstatus: 0 når alt gikk bra, 1 når en fil ikke kunne leses eller
kalibreres (de andre blir likevel rapportert), målingen med --mal ikke lyktes
eller kalibreringen ikke kunne lages (da skrives ingenting), 2 ved feil i
valgene.
</source>
        <translation>Usage: kurvelo-rapport [OPTION] FILE...

Reads S1P files (Touchstone, one port) and writes the results table as Kurvelo
shows it: the dip and the SWR in the band for each band of the band plan (by
default the nine HF bands; see --baandplan).

Options:
  --csv            write one line per file and band as CSV instead of the table:
                   fil,baand,dipp_funnet,dipp_mhz,dipp_swr,dipp_i_baandet,
                   baand_gyldig,midt_mhz,swr_midt,swr_min,swr_maks,
                   bredde2_fra_mhz,bredde2_til_mhz,bredde2_khz,bredde2_aapen,
                   bredde15_fra_mhz,bredde15_til_mhz,bredde15_khz,bredde15_aapen,
                   resonans_mhz,resonans_r_ohm,resonans_type,kabel
                   (kabel: the feedline correction, as --kabel takes it);
                   with --baandbredde also q last: the antenna&apos;s Q at the dip
                   from the bandwidth at SWR 2.618 (empty where an edge is missing)
  --baandbredde    show the bandwidth at SWR 2 and 1.5 in the table and picture,
                   and the Q at the dip in the table: Q ≈ f0/B·(s − 1)/√s for the
                   width B at SWR s = 2.618, which holds for an antenna matched
                   at its dip
  --punkter        write every measured point as CSV instead of the table:
                   fil,frekv_mhz,swr,returtap_db,r_ohm,x_ohm,z_abs_ohm,kabel
  --pdf FILE       write a report as PDF (A4 landscape): the files, the chart
                   and the whole results table
  --a N, --b M     choose file number N as A and number M as B (counted from 1,
                   in the order the files are given); then come the &quot;B − A&quot; lines
  --png FILE       draw the chart to a PNG image
  --bredde W       the image&apos;s width in pixels (default 1300)
  --hoyde H        the image&apos;s height in pixels (default 560); at most 20000
                   each and 100 million pixels in all
  --baand NAME     show a band in the picture, for example &quot;40 m&quot; or 40m
                   (default: the whole plan, &quot;All HF&quot; in HF)
  --baandplan PLAN the bands asked about: a built-in plan (HF, the default) or
                   a plan file with one line name;from_MHz;to_MHz per band
  --baandplaner    list the built-in band plans with their bands
  --skala S        top SWR of the picture: 2, 3, 5, 10, 20 or 50 (default 10)
  --uten-dipper    do not mark the dips in the picture
  --diagram TYPE   what the picture and the report show: swr (default),
                   impedans (R and X over frequency), smith (the Smith chart),
                   historikk (the dip and SWR in the band over time) or tid
                   (the reflections along the cable; with --vf, --lavpass,
                   --vindu)
  --klipprad       write trim advice for the band in --baand instead of the
                   table: how much each file must be cut or lengthened to bring
                   the dip to the target; with --csv as CSV:
                   fil,baand,dipp_mhz,maal_mhz,endring_prosent,lengde_m,
                   ny_lengde_m,endring_cm,forste_steg_cm,x_ved_maal_ohm,merknad
                   With --a and --b the fit through two lengths comes last.
  --maal MHZ       the trim advice&apos;s target (default: the band&apos;s centre)
  --lengde N=METRES
                   the length of file number N, instead of the one in its name
                   (for example dipol_21.60m.s1p)
  --historikk      write the band&apos;s history in --baand instead of the table:
                   one line per file in order of time (the time from the file
                   name, a date in a comment before the data, or when the file
                   was changed); with --csv as CSV:
                   tid,tidskilde,fil,baand,dipp_mhz,dipp_swr,swr_midt,
                   bredde2_khz,resonans_mhz
  --match MHZ      write the L-networks that match each file at the frequency
                   instead of the table: the two parts (inductor L or capacitor
                   C, shunt or in series) of each solution, the nearest E12 and
                   E24 values and the SWR they give, at the frequency and across
                   the band (--baand, else the band that holds the frequency);
                   --match dipp takes each file&apos;s dip in --baand. With --csv as
                   CSV:
                   fil,frekv_mhz,losning,oppsett,del1,verdi1,del2,verdi2,
                   swr_e12,swr_e24
                   (oppsett shunt-serie: del1 across the load, then del2 in
                   series; serie-shunt: del1 in series, then del2 across;
                   values in nH and pF)
  --maal-ohm R     the resistance --match matches to (default 50)
  --losning N      with --match and --diagram smith: solution N (1 to 4) is
                   drawn bold on the Smith chart and listed with its parts, the
                   others thin (default 1). The networks are for file number
                   --a, else the first file
  --markor MHZ     a marker at the frequency (up to eight, repeated): in the
                   picture and the PDF, and with each file&apos;s values there and
                   the difference between the first two after the table
  --kabel N=LENGTH_M,VF,DB100M@MHZ[,DB100M@MHZ][,Z0=OHM]
                   see file number N at the antenna: the feedline it was
                   measured through, taken out (for example --kabel
                   1=25,0.66,4.6@10; one loss scales as √f, two give a·√f + b·f)
  --kabel N=TYPE,LENGTH_M
                   the same for a known cable by its whole name (see
                   --kabeltyper), for example --kabel 1=RG-213,25
  --kabeltabell FILE
                   also take the cables in FILE, a cable table like AntScope2&apos;s:
                   one cable a line, name, Z0, VF, k1, k2, unit[, MHz] (see the
                   README); lines that cannot be used go to standard error
  --kabelfil N=FILE.s1p
                   the same with the cable measured with an open end (FILE),
                   same reference; --kabelfil-kort N=FILE with a shorted end;
                   the cable&apos;s electrical length and loss go to standard error
  --kabeltyper [SEARCH]
                   list the known cables with their loss at 1.8–435 MHz and
                   where the figures come from; with SEARCH only those with
                   every word of it in their name or source, for example
                   --kabeltyper &quot;rg 213&quot; (status 1 when none fits)
  --kalibrering KORT.s1p,AAPEN.s1p,LAST.s1p
                   calibrate every file before anything else: the analyser
                   has measured a short, an open and a load (ideal standards)
                   at the same frequencies, and every file is corrected with
                   the error terms from them; points outside the calibration&apos;s
                   range stay as measured, and a file that says it is
                   calibrated already is not calibrated again
  --kalibrering FILE
                   the same with a saved calibration (see --skriv-kalibrering)
  --skriv-kalibrering FILE
                   write the calibration from the three standards in
                   --kalibrering to FILE; with no files to report that is all
                   that is done
  --mal PORT       measure first with the analyser on PORT (for example
                   /dev/ttyACM0): a NanoVNA with a text shell, a NanoVNA V2 or
                   LiteVNA, or a RigExpert AA, whichever answers. With --fra MHZ,
                   --til MHZ, --antall N (points), --snitt N (the average of N
                   sweeps, default 1) and --lagre FILE.s1p: the sweep is written
                   to FILE (a file Kurvelo did not write is not overwritten), and
                   FILE is then read as a file given where --lagre stands. A
                   sweep from a V2 is uncalibrated, and the file says so; with
                   --kalibrering it is calibrated before it is written. An
                   analyser that fails gives its message on standard error,
                   status 1 and no file.
  --tid            look along the cable instead of the table: for each file the
                   range, the resolution and the largest reflections with their
                   distance (possible faults); with --csv one line per point:
                   fil,avstand_m,tid_ns,abs_gamma (the band-pass impulse)
  --lavpass        with --tid also the low-pass impulse and step (the file must
                   have a harmonic sweep): the sign tells an open from a short,
                   and the CSV gets the column sprang_ohm (the step&apos;s impedance)
  --vf VF          the velocity factor the distance is reckoned with (default:
                   the cable&apos;s from --kabel, else 1, electrical length)
  --vindu V        the window over the band: normal (default), glatt, skarp,
                   hann, rektangulaer or kaiser=BETA
  --tidspunkter N  points along the range (default about four per measured
                   point), rounded up to a power of two
  --sprak LANGUAGE write in English (en) or Norwegian (nb); by default the
                   system&apos;s language (English for en_*, else Norwegian)
  --help           show this help
  --version        show the version

Exit status: 0 when all went well, 1 when a file could not be read or
calibrated (the others are reported all the same), the measurement with --mal
failed or the calibration could not be made (then nothing is written), 2 for a
fault in the options.
</translation>
    </message>
</context>
</TS>
