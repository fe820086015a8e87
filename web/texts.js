// The page's own texts, in Hungarian and English, keyed by id. A text is a
// string, or a function of the numbers or words it shows. The texts that
// come from the C++ core (the verdict, the merge lines, the reader's
// messages) are the command-line tools' and are not here. Keys ending in
// Html hold markup of this table's own, never anything of the input.
'use strict';

const TEXTS = {
  hu: {
    docTitle: 'Veszteségmentes illesztés: a tábla-módszer',
    heading: 'Veszteségmentes illesztés',
    headingSub: 'a tábla-módszerrel',
    lead:
      'Írjon be egy felbontást és a függőségeit, vagy nyisson meg egy fájlt, illetve ejtse ' +
      'ide: a tábla-módszer eldönti, hogy a relációsémák illesztése visszaadja-e a relációt.',
    languages: 'Nyelv',
    inputHeading: 'Bemenet',
    open: 'Fájl megnyitása…',
    link: 'Hivatkozás másolása',
    linkTitle: 'Az ezt a bemenetet tartalmazó hivatkozás másolása',
    example: 'Példa',
    yourInput: '(saját bemenet)',
    linkText: 'Hivatkozás erre a bemenetre',
    inputLabel: 'Felbontás és függőségek',
    editWhole: 'A teljes bemenet megjelenítése és szerkesztése',
    goToLine: 'Ugrás a sorhoz:',
    format: 'A bemenet formája',
    formatHtml:
      'Előbb a relációsémák, soronként egy, vesszővel elválasztott attribútumnevekkel; egy ' +
      'üres sor; majd a függőségek, soronként egy, <code>A,B-&gt;C</code> alakban, a ' +
      'többértékűek <code>A-&gt;&gt;B,C</code> alakban. A kis- és nagybetű különbözik; a ' +
      'nevek körüli szóközök elmaradnak.',
    dropHint: 'A megnyitandó fájl az oldal bármely pontjára ejthető.',
    resultHeading: 'Eredmény',
    verdict: 'Döntés',
    passes: 'Menetek',
    download: 'Jelentés letöltése',
    model: 'Attribútumok, relációsémák és függőségek',
    attributes: 'Attribútumok',
    schemas: 'Relációsémák',
    dependencies: 'Függőségek',
    stepsHeading: 'A tábla-módszer menetenként',
    stepper: 'Lépkedés a meneteken',
    stepFirst: 'Kezdő tábla',
    stepPrev: 'Előző menet',
    stepPrevText: '‹ Előző',
    stepNext: 'Következő menet',
    stepNextText: 'Következő ›',
    stepLast: 'Utolsó menet',
    stepKeys:
      'A nyílbillentyűk léptetnek, ha egy itteni gombon van a fókusz. A kiemelt cellák ' +
      'ebben a menetben változtak.',
    addedHintHtml:
      'A <strong>+</strong> jelű sorokat egy többértékű függőség adta a táblához; az ebben ' +
      'a menetben hozzáadottak keretezettek.',
    stepTableau: 'E lépés táblája',
    mergesHeading: 'E menet összevonásai és új sorai',
    mergesHintHtml:
      'Ahogy a <code>lossless-trace</code> írja: <code>b(2,3)</code> a 2. sor b-szimbóluma ' +
      'a 3. oszlopban, <code>a(  3)</code> a 3. oszlop a-szimbóluma.',
    finalHeading: 'Végső tábla',
    checkHeading: 'A terv vizsgálata',
    counterexampleHeading: 'Ellenpélda',
    mvdsHeading: 'Többértékű függőségek',
    mvdsHint:
      'A tábla-módszer hozzáadja az általuk megkövetelt sorokat; a függőségőrzés nem ' +
      'vizsgálja őket.',
    preservationHeading: 'Függőségőrzés',
    keysHeading: 'Kulcsok',
    keysHint: 'Az összes attribútum kulcsai.',
    coverHeading: 'Minimális fedés',
    formsHeading: 'Normálformák',
    formsHint:
      'Minden relációséma a benne érvényes függőségekkel (azok egy minimális fedésével), a ' +
      'kulcsaival, és az első normálformához, amelyet nem ér el, egy azt sértő függőséggel.',
    repairHeading: 'Javítás',
    synthesisHeading: '3NF szintézis',
    synthesisHint:
      'Az összes attribútum harmadik normálformájú felbontása a minimális fedésből, a ' +
      'tábla-módszer döntésével.',
    bcnfHeading: 'BCNF felbontás',
    bcnfHint:
      'A 3NF szintézis, a sémái a BCNF-et sértő függőségek mentén kettévágva, amíg egy sem ' +
      'sérti.',
    fourthHeading: '4NF felbontás',
    fourthHint:
      'Az összes attribútum, a negyedik normálformát sértő függőségek mentén kettévágva, ' +
      'amíg egy sem sérti, a tábla-módszer döntésével.',

    // page.js
    computing: 'Számolás…',
    computationFailed: (why) => 'A számítás nem sikerült: ' + why,
    workerFailed: 'a háttérszál nem indult el',
    computedChecking: (ms) => `Kiszámítva ${ms} ms alatt; a terv vizsgálata folyik…`,
    inputHasError: 'Nincs eredmény: a bemenet hibás.',
    checksFailed: (ms) => `Kiszámítva ${ms} ms alatt; a vizsgálat nem sikerült.`,
    computedChecked: (ms, checkMs) =>
      `Kiszámítva ${ms} ms alatt; a terv vizsgálata ${checkMs} ms.`,
    largeInput: (bytes, lines) =>
      `A bemenet ${bytes} bájt; az első ${lines} sora látszik. A számítás a teljes ` +
      'bemenetre fut.',
    linkTooLarge: 'Ez a bemenet túl nagy egy hivatkozáshoz; inkább mentse fájlba.',
    linkCopied: 'A hivatkozás a vágólapra került.',
    linkBelow: 'Másolja ki az alábbi hivatkozást.',
    linkUnread: 'A hivatkozás bemenete nem olvasható; íme egy példa.',
    addedRow: 'egy többértékű függőség adta',
    addedInPass: ' (ebben a menetben került a táblába)',
    changedCell: ' (változott)',
    showingRows: (shown, rows) => `${rows} sorból az első ${shown} látszik.`,
    whyUndecided: (rows, work) =>
      `A tábla-módszer elérte a korlátját (${rows} sor, ${work} művelet), mielőtt egy sor ` +
      'csupa a-szimbólum lett volna: nem döntött.',
    whyLossless: (row) =>
      `Az R${row} sor csupa a-szimbólum, így a relációsémák illesztése visszaadja a relációt.`,
    whyEmpty: 'A tábla üres: nincs sora, amely csupa a-szimbólum lehetne.',
    whyLossy:
      'Egyik sor sem csupa a-szimbólum. Relációként olvasva a végső tábla minden függőséget ' +
      'teljesít, a vetületeinek illesztése mégis tartalmazza a csupa a sort, amely belőle ' +
      'hiányzik: ez ellenpélda.',
    initialStep: (passes) => `Kezdő tábla, összesen ${passes} menet`,
    passOf: (pass, passes) => `${pass}. menet (összesen ${passes})`,
    tableauSize: (rows, cells) => `A táblának ${rows} sora van, soronként ${cells} cellával: `,
    drawnNever: 'ez túl sok a rajzoláshoz.',
    drawnFirst: 'csak az első menet előtt látszik.',
    drawnUpTo: (pass) => `csak a kezdő táblán és az első ${pass} menetben látszik.`,
    mergesInitial:
      'Az első menet előtt: a-szimbólum ott, ahol a relációséma tartalmazza az attribútumot.',
    passUnchanged: 'Ez a menet semmit sem változtatott.',
    notListed: (merges, added) =>
      'E menetből ' +
      [merges ? `további ${merges} összevonás` : '', added ? `további ${added} új sor` : '']
        .filter(Boolean)
        .join(' és ') +
      ' nincs felsorolva.',
    noReport: (why) =>
      'Nincs jelentés: a jelentés az, amelyet a lossless ír, a lossless pedig csak ' +
      'funkcionális függőségeket olvas, így ezt a bemenetet elutasítja: ' +
      why,
    notDecidedVerdict: 'eldöntetlen',
    inputWarning: (kind, line, name, more) =>
      ({
        empty_name:
          `${line}. sor: üres attribútumnév egy relációsémában (vessző a sor végén, vagy két ` +
          'vessző egymás után?)',
        arrow_in_schema:
          `${line}. sor: a relációsémák között „${name}” nevű attribútum, benne nyíllal: ` +
          'hiányzik az üres sor a függőségek előtt?',
        no_schema: 'A bemenetben nincs egyetlen relációséma sem.',
        control_character: `${line}. sor: vezérlőkarakter a(z) „${name}” névben.`,
        not_utf8: `${line}. sor: a(z) „${name}” név nem érvényes UTF-8 (ISO 8859-2 szerint olvasva).`,
      })[kind] + (more > 0 ? ` Ugyanez még ${more} sorban.` : ''),

    // page.js: a CSV table
    openTable: 'Tábla megnyitása (CSV)…',
    delimiter: 'Elválasztó',
    delimiterAuto: 'a fejléc szerint',
    delimiterTab: 'tabulátor',
    tableHint:
      'Egy CSV tábla (.csv vagy .tsv fájl) adatként olvasódik be: a bemenetbe az oszlopai ' +
      'és a soraiban érvényes összes funkcionális függőség kerül, ahogy a ' +
      'lossless-discover megtalálja őket.',
    tableReading: (file) => `${file} beolvasása…`,
    tableRead: (file, rows, columns, delimiter) =>
      `${file}: ${rows} sor és ${columns} oszlop beolvasva (elválasztó: ${delimiter}).`,
    tableTab: 'tabulátor',
    tableDelimiter: (delimiter) => `„${delimiter}”`,
    tableSampling: 'A függőségek keresése: sorpárok összevetése…',
    tableLevel: (level, checked, of) =>
      `A függőségek keresése: ${level} oszlopos bal oldalak, ${checked} / ${of}…`,
    tableFound: (dependencies, keys) =>
      `${dependencies} minimális függőség és ${keys} kulcs található; a bemenet ezekkel ` +
      'töltődött ki.',
    tableIncomplete: (size) =>
      `A munkakorlát megállította a keresést: csak a legfeljebb ${size} oszlopos bal oldalú ` +
      'függőségek teljesek.',
    tableFailed: (why) => 'A keresés nem sikerült: ' + why,
    tableStopped: 'A keresés leállt, mert a bemenet közben megváltozott.',
    tableRenamedText:
      'Ezeket az oszlopneveket a bemeneti fájl nem tudja tárolni, ezért átneveztük őket:',
    tableOfferText: 'Átnevezve így olvasható be:',
    tableRename: 'Átnevezés és újbóli beolvasás',
    tableRenamedItem: (column, from, to) => `${column}. oszlop: „${from}” → „${to}”`,
    csvTooLarge: (file, bytes, limit) =>
      `${file}: a fájl ${bytes} bájt, az oldal legfeljebb ${limit} bájtos táblát olvas be.`,
    csvEmpty: (file) => `${file}: a fájl üres, nincs fejléce.`,
    csvNoRows: (file) =>
      `${file}: a fejléc után nincs adatsor (sorok nélkül minden oszlop állandó volna).`,
    csvQuote: (file, line) => `${file}, ${line}. sor: az idézőjel nincs lezárva.`,
    csvAfterQuote: (file, line) =>
      `${file}, ${line}. sor: a záró idézőjel után elválasztónak vagy sorvégnek kell ` +
      'állnia.',
    csvFields: (file, line, fields, columns) =>
      `${file}, ${line}. sor: ${fields} mező a fejléc ${columns} oszlopa helyett.`,
    csvColumns: (file, columns, limit) =>
      `${file}: túl sok oszlop, ${columns} (legfeljebb ${limit}).`,
    csvTooMany: (file, line) =>
      `${file}, ${line}. sor: túl sok sor vagy egy oszlopban túl sok különböző érték.`,
    csvName: (file, column, name, fault) =>
      `${file}: a(z) ${column}. oszlop neve („${name}”) nem használható: ${fault}.`,
    nameEmpty: 'üres',
    nameComma: 'vesszőt tartalmaz',
    nameControl: 'vezérlőkaraktert tartalmaz',
    nameArrow: '„->”-t tartalmaz',
    nameBlankEnd: 'szóközzel vagy tabulátorral kezdődik vagy végződik',
    nameGreaterThan: '„>”-lel kezdődik',
    nameRepeated: 'egy korábbi oszlop neve is',

    // check.js
    showingFirst: (shown, items) => `${items} közül az első ${shown} látszik. `,
    showMore: (more) => `További ${more} megjelenítése`,
    notDecided: (why) => 'Nem dőlt el: ' + why,
    chaseUndecided: 'a tábla-módszer a korlátjánál megállt, mielőtt eldöntötte az illesztést.',
    noneLossless: 'Nincs: az illesztés veszteségmentes.',
    projectionsTooLarge: 'r vetületei nagyobbak, mint amit a munkakorlát megenged.',
    emptyR:
      'r, a relációként olvasott végső tábla, üres. A vetületek illesztése, relációséma ' +
      'nélkül, tartalmazza az üres sort, amely r-ből hiányzik.',
    rOn: 'r vetülete: ',
    rOnSchema: (n) => `r vetülete: R${n}`,
    rIs:
      'r a végső tábla relációként olvasva: minden sora egy sor, minden szimbóluma az ' +
      'oszlopának egy értéke. Minden függőséget teljesít, hiszen a tábla-módszer változás ' +
      'nélkül ért véget.',
    relationR: 'Az r reláció',
    projectionsOfR: 'r vetülete minden relációsémára, minden sor egyszer:',
    joinHolds: 'A vetületek illesztése tartalmazza ezt a sort, amely r-ből hiányzik:',
    rLacks: 'Az r-ből hiányzó sor',
    preserves: 'A felbontás megőrzi a függőségeket.',
    preservesNot: 'A felbontás nem őrzi meg a függőségeket.',
    preservesUndecided:
      'Nem dőlt el: egy függőség sem veszett el a vizsgáltak közül, de a vizsgálat a ' +
      'munkakorlátjánál megállt, mielőtt mindet eldöntötte.',
    noDependencies: 'Nincs függőség.',
    preserved: 'megőrzött',
    preservedNot: 'elveszett',
    undecided: 'eldöntetlen',
    preservationTable: 'Az egyes függőségek megőrzése',
    dependency: 'Függőség',
    preservedColumn: 'Megőrzött',
    keysPartial: 'A keresés a munkakorlátjánál megállt: ezek kulcsok, de lehet több is.',
    primeUndecided: 'Elsődleges attribútumok: eldöntetlen, mert nem minden kulcs került elő.',
    prime: 'Elsődleges attribútumok: ',
    searchStopped: 'a keresés a munkakorlátjánál megállt.',
    coverEmpty: 'Üres: nincs nem triviális függőség.',
    notForm: (form) => `nem ${form}: `,
    none: 'nincs',
    noSchemas: 'Nincs relációséma.',
    formsTable: 'Az egyes relációsémák normálformája',
    schema: 'Relációséma',
    form: 'Normálforma',
    violatedBy: 'Sérti',
    keys: 'Kulcsok',
    repairNotNeeded: 'Nem kell: az illesztés veszteségmentes.',
    repairAdd: 'Hozzáadandó relációsémák:',
    repairAdded: 'Hozzáadandó relációsémák',
    repairProof:
      'A tábla-módszer szerint velük a felbontás veszteségmentes, és bármelyikük nélkül nem az.',
    repairNoAttributes: 'Nincs: nincs hozzáadható attribútum.',
    repairUndecided: 'a javítás tábla-módszerei a munkakorlátjuknál megálltak.',
    yes: 'igen',
    no: 'nem',
    stepGroup: 'A minimális fedés {0} csoportjából lesz: {1}',
    stepKey: 'Egyik séma sem tartalmaz kulcsot; hozzáadva a kulcs: {0}',
    stepInside: '{0} elhagyva, mert része ennek: {1}',
    stepKept: 'A 3NF szintézis minden sémája BCNF-ben van: ez a BCNF felbontás',
    stepSplit: '{0} nincs BCNF-ben: {1} sérti; kettévágva {2} mentén erre: {3} és {4}',
    stepSplitMvd: '{0} nincs 4NF-ben: {1} sérti; kettévágva erre: {2} és {3}',
    stepWhole: 'Az attribútumok egésze {0}-ben van: ez a {0} felbontás',
    stepGroupMerged:
      'A minimális fedés {0} csoportjainak bal oldala egyenértékű, egy sémába kerülnek: {1}',
    stepImplied: '{0} elhagyva: az egyenértékű bal oldalakkal a többi függőségből következik',
    groupsAnd: ' és ',
    openDesign: (label) => `A ${label} megnyitása az oldalon`,
    designTooLarge: (label) => `A ${label} túl nagy egy hivatkozáshoz.`,
    designSchemas: (label) => `A ${label} sémái`,
    designSchema: 'Séma',
    losslessByChase: 'Veszteségmentes a tábla-módszer szerint: ',
    preservesDependencies: 'Megőrzi a függőségeket: ',
    lost: 'Elveszett:',
    lostDependencies: 'Elveszett függőségek',
    designSteps: (steps) => `Lépések (${steps})`,
    designNone: 'Nincs: attribútum nélkül nincs séma.',
    designUndecided: 'a tervezés nem ért véget a munkakorlátokon belül.',
    checking: 'Kulcsok, függőségőrzés, normálformák, javítás és tervek vizsgálata…',
    checksStopped: (why) => 'A vizsgálat megállt: ' + why,
    checksFailedWith: (why) => 'A vizsgálat megállt: a számítás nem sikerült: ' + why,
    practiceLegend: 'Gyakorlás',
    practiceAttributes: 'Attribútumok',
    practiceSchemas: 'Relációsémák',
    practiceDependencies: 'Függőségek',
    practiceVerdict: 'Ítélet',
    practiceEither: 'bármelyik',
    practiceLossless: 'veszteségmentes',
    practiceLossy: 'nem veszteségmentes',
    practiceMake: 'Új feladat',
    practiceMaking: 'A feladat készül\u2026',
    practiceMade: (seed) => `Feladat, mag: ${seed}.`,
    practiceLink: 'Hivatkozás erre a feladatra',
    practiceFailed: 'Nem készült feladat: ',
    practiceHidden: 'A válasz rejtve van: előbb oldja meg a feladatot.',
    practiceShow: 'Mutasd a választ',
  },

  en: {
    docTitle: 'Lossless join: the tableau method',
    heading: 'Lossless join',
    headingSub: 'by the tableau method',
    lead:
      'Write a decomposition and its functional dependencies, or open a file or drop one ' +
      'here: the chase decides whether the join of the sub-schemas gives back the relation.',
    languages: 'Language',
    inputHeading: 'Input',
    open: 'Open file…',
    link: 'Copy link',
    linkTitle: 'Copy a link that holds this input',
    example: 'Example',
    yourInput: '(your input)',
    linkText: 'Link to this input',
    inputLabel: 'Decomposition and dependencies',
    editWhole: 'Show and edit the whole input',
    goToLine: 'Go to line',
    format: 'Input format',
    formatHtml:
      'Sub-schemas first, one a line, as attribute names separated by commas; an empty ' +
      'line; then the dependencies, one a line, as <code>A,B-&gt;C</code>, or multivalued ' +
      'as <code>A-&gt;&gt;B,C</code>. Names are case-sensitive; blanks around names are ' +
      'dropped.',
    dropHint: 'Drop a file anywhere on the page to open it.',
    resultHeading: 'Result',
    verdict: 'Verdict',
    passes: 'Passes',
    download: 'Download report',
    model: 'Attributes, sub-schemas and dependencies',
    attributes: 'Attributes',
    schemas: 'Sub-schemas',
    dependencies: 'Dependencies',
    stepsHeading: 'The chase, pass by pass',
    stepper: 'Step through the passes',
    stepFirst: 'Initial tableau',
    stepPrev: 'Previous pass',
    stepPrevText: '‹ Previous',
    stepNext: 'Next pass',
    stepNextText: 'Next ›',
    stepLast: 'Last pass',
    stepKeys:
      'Arrow keys step when a button here has the focus. Highlighted cells changed in this ' +
      'pass.',
    addedHintHtml:
      'Rows marked <strong>+</strong> were added by a multivalued dependency; those added ' +
      'in this pass are outlined.',
    stepTableau: 'Tableau of this step',
    mergesHeading: 'Merges and added rows of this pass',
    mergesHintHtml:
      'Written as <code>lossless-trace</code> writes them: <code>b(2,3)</code> is the ' +
      'b-symbol of row 2 in column 3, <code>a(  3)</code> the a-symbol of column 3.',
    finalHeading: 'Final tableau',
    checkHeading: 'Design checks',
    counterexampleHeading: 'Counterexample',
    mvdsHeading: 'Multivalued dependencies',
    mvdsHint:
      'The chase adds the rows they call for; dependency preservation does not test them.',
    preservationHeading: 'Dependency preservation',
    keysHeading: 'Keys',
    keysHint: 'The candidate keys of all the attributes.',
    coverHeading: 'Minimal cover',
    formsHeading: 'Normal forms',
    formsHint:
      'Each sub-schema under the dependencies that hold in it (a minimal cover of them), ' +
      'with its keys and, for the first form it does not reach, a dependency that violates ' +
      'it.',
    repairHeading: 'Repair',
    synthesisHeading: '3NF synthesis',
    synthesisHint:
      'A decomposition of all the attributes in third normal form, made of the minimal ' +
      "cover, with the chase's verdict on it.",
    bcnfHeading: 'BCNF decomposition',
    bcnfHint:
      'The 3NF synthesis, its schemas split on the dependencies that violate BCNF until ' +
      'none does.',
    fourthHeading: '4NF decomposition',
    fourthHint:
      'All the attributes, split on the dependencies that violate fourth normal form until ' +
      "none does, with the chase's verdict on it.",

    // page.js
    computing: 'Computing…',
    computationFailed: (why) => 'The computation failed: ' + why,
    workerFailed: 'the worker could not start',
    computedChecking: (ms) => `Computed in ${ms} ms; checking the design…`,
    inputHasError: 'No result: the input has an error.',
    checksFailed: (ms) => `Computed in ${ms} ms; the checks failed.`,
    computedChecked: (ms, checkMs) =>
      `Computed in ${ms} ms; the design checked in ${checkMs} ms.`,
    largeInput: (bytes, lines) =>
      `This input has ${bytes} bytes; its first ${lines} lines are shown. ` +
      'The whole input is computed.',
    linkTooLarge: 'This input is too large for a link; save it as a file instead.',
    linkCopied: 'Link copied.',
    linkBelow: 'Copy the link below.',
    linkUnread: "The link's input could not be read; here is an example.",
    addedRow: 'added by a multivalued dependency',
    addedInPass: ' (added in this pass)',
    changedCell: ' (changed)',
    showingRows: (shown, rows) => `Showing the first ${shown} of ${rows} rows.`,
    whyUndecided: (rows, work) =>
      `The chase stopped at its limit (${rows} rows, ${work} operations) before any row ` +
      'held only a-symbols: it decided nothing.',
    whyLossless: (row) =>
      `Row R${row} holds only a-symbols, so the join of the sub-schemas gives back the ` +
      'relation.',
    whyEmpty: 'The tableau is empty: no row can hold only a-symbols.',
    whyLossy:
      'No row holds only a-symbols. Read as a relation, the final tableau satisfies every ' +
      'dependency, yet the join of its projections holds the all-a row that it lacks: ' +
      'a counterexample.',
    initialStep: (passes) => `Initial tableau, ${passes} passes in all`,
    passOf: (pass, passes) => `Pass ${pass} of ${passes}`,
    tableauSize: (rows, cells) => `The tableau has ${rows} rows of ${cells} cells: `,
    drawnNever: 'too many to draw.',
    drawnFirst: 'it is drawn before the first pass only.',
    drawnUpTo: (pass) => `it is drawn up to pass ${pass} only.`,
    mergesInitial: 'Before the first pass: an a-symbol where a sub-schema holds the attribute.',
    passUnchanged: 'This pass changed nothing.',
    notListed: (merges, added) =>
      [merges ? `${merges} more merges` : '', added ? `${added} more added rows` : '']
        .filter(Boolean)
        .join(' and ') + ' of this pass are not listed.',
    noReport: (why) =>
      'No report: the report is the one lossless writes, and lossless reads functional ' +
      'dependencies only, so it rejects this input: ' +
      why,
    notDecidedVerdict: 'not decided',
    inputWarning: (kind, line, name, more) =>
      ({
        empty_name:
          `Line ${line}: an empty attribute name in a sub-schema (a comma at the end of the ` +
          'line, or two commas in a row?)',
        arrow_in_schema:
          `Line ${line}: the sub-schemas hold an attribute named “${name}”, with an arrow in ` +
          'it: is the empty line before the dependencies missing?',
        no_schema: 'The input has no sub-schema.',
        control_character: `Line ${line}: a control character in the name “${name}”.`,
        not_utf8: `Line ${line}: the name “${name}” is not valid UTF-8 (read as ISO 8859-2).`,
      })[kind] + (more > 0 ? ` The same on ${more} more ${more === 1 ? 'line' : 'lines'}.` : ''),

    // page.js: a CSV table
    openTable: 'Open table (CSV)…',
    delimiter: 'Delimiter',
    delimiterAuto: 'as the header shows',
    delimiterTab: 'tab',
    tableHint:
      'A CSV table (a .csv or .tsv file) is read as data: the input is filled with its ' +
      'columns and every functional dependency that holds in its rows, as lossless-discover ' +
      'finds them.',
    tableReading: (file) => `Reading ${file}…`,
    tableRead: (file, rows, columns, delimiter) =>
      `${file}: ${rows} ${rows === 1 ? 'row' : 'rows'} and ${columns} ` +
      `${columns === 1 ? 'column' : 'columns'} read (delimiter: ${delimiter}).`,
    tableTab: 'tab',
    tableDelimiter: (delimiter) => `“${delimiter}”`,
    tableSampling: 'Finding the dependencies: comparing pairs of rows…',
    tableLevel: (level, checked, of) =>
      `Finding the dependencies: left sides of ${level} ` +
      `${level === 1 ? 'column' : 'columns'}, ${checked} of ${of}…`,
    tableFound: (dependencies, keys) =>
      `Found ${dependencies} minimal ${dependencies === 1 ? 'dependency' : 'dependencies'} ` +
      `and ${keys} ${keys === 1 ? 'key' : 'keys'}; the input is filled with them.`,
    tableIncomplete: (size) =>
      'The work limit stopped the search: only the dependencies with left sides of at most ' +
      `${size} ${size === 1 ? 'column' : 'columns'} are complete.`,
    tableFailed: (why) => 'The search failed: ' + why,
    tableStopped: 'The search stopped: the input changed meanwhile.',
    tableRenamedText: 'These column names cannot stand in an input file, so they were renamed:',
    tableOfferText: 'Renamed as follows, the table can be read:',
    tableRename: 'Rename them and read again',
    tableRenamedItem: (column, from, to) => `column ${column}: “${from}” → “${to}”`,
    csvTooLarge: (file, bytes, limit) =>
      `${file}: the file has ${bytes} bytes; the page reads tables of at most ${limit} bytes.`,
    csvEmpty: (file) => `${file}: the file is empty, it has no header.`,
    csvNoRows: (file) =>
      `${file}: no row follows the header (without rows every column would be constant).`,
    csvQuote: (file, line) => `${file}, line ${line}: a quote is never closed.`,
    csvAfterQuote: (file, line) =>
      `${file}, line ${line}: a closing quote must be followed by the delimiter or a line end.`,
    csvFields: (file, line, fields, columns) =>
      `${file}, line ${line}: ${fields} ${fields === 1 ? 'field' : 'fields'} where the ` +
      `header has ${columns} columns.`,
    csvColumns: (file, columns, limit) =>
      `${file}: too many columns, ${columns} (at most ${limit}).`,
    csvTooMany: (file, line) =>
      `${file}, line ${line}: too many rows, or too many distinct values in a column.`,
    csvName: (file, column, name, fault) =>
      `${file}: the name of column ${column} (“${name}”) cannot be used: ${fault}.`,
    nameEmpty: 'it is empty',
    nameComma: 'it holds a comma',
    nameControl: 'it holds a control character',
    nameArrow: 'it holds “->”',
    nameBlankEnd: 'it begins or ends with a blank or a tab',
    nameGreaterThan: 'it begins with “>”',
    nameRepeated: 'an earlier column has it too',

    // check.js
    showingFirst: (shown, items) => `Showing the first ${shown} of ${items}. `,
    showMore: (more) => `Show ${more} more`,
    notDecided: (why) => 'Not decided: ' + why,
    chaseUndecided: 'the chase stopped at its limit before it decided the join.',
    noneLossless: 'None: the join is lossless.',
    projectionsTooLarge: "r's projections are larger than the work limit allows.",
    emptyR:
      'r, the final tableau read as a relation, is empty. The join of the projections on ' +
      'no sub-schema holds the empty tuple, which r lacks.',
    rOn: 'r on ',
    rOnSchema: (n) => `r on R${n}`,
    rIs:
      'r is the final tableau read as a relation: each row a tuple, each symbol a value ' +
      'of its column. It satisfies every dependency, since the chase ended without a change.',
    relationR: 'The relation r',
    projectionsOfR: "r's projection on each sub-schema, each tuple once:",
    joinHolds: 'The join of the projections holds this tuple, which r lacks:',
    rLacks: 'The tuple r lacks',
    preserves: 'The decomposition preserves the dependencies.',
    preservesNot: 'The decomposition does not preserve the dependencies.',
    preservesUndecided:
      'Not decided: no dependency was found lost, but the test stopped at its work limit ' +
      'before it decided them all.',
    noDependencies: 'There are no dependencies.',
    preserved: 'preserved',
    preservedNot: 'not preserved',
    undecided: 'not decided',
    preservationTable: 'Each dependency preserved or not',
    dependency: 'Dependency',
    preservedColumn: 'Preserved',
    keysPartial: 'The search stopped at its work limit: these are keys, but there may be more.',
    primeUndecided: 'Prime attributes: not decided, as not all keys were found.',
    prime: 'Prime attributes: ',
    searchStopped: 'the search stopped at its work limit.',
    coverEmpty: 'Empty: there is no dependency that is not trivial.',
    notForm: (form) => `not ${form}: `,
    none: 'none',
    noSchemas: 'There are no sub-schemas.',
    formsTable: 'Normal form of each sub-schema',
    schema: 'Sub-schema',
    form: 'Form',
    violatedBy: 'Violated by',
    keys: 'Keys',
    repairNotNeeded: 'Not needed: the join is lossless.',
    repairAdd: 'Add these sub-schemas:',
    repairAdded: 'Sub-schemas to add',
    repairProof:
      'The chase finds the decomposition lossless with them, and lossy without any one of them.',
    repairNoAttributes: 'None: there are no attributes to add.',
    repairUndecided: "the repair's chases stopped at their work limit.",
    yes: 'yes',
    no: 'no',
    stepGroup: "The minimal cover's group {0} makes {1}",
    stepKey: 'No schema holds a key; the key {0} is added',
    stepInside: '{0} is dropped, as it is inside {1}',
    stepKept: 'Every schema of the 3NF synthesis is in BCNF: it is the BCNF decomposition',
    stepSplit: '{0} is not in BCNF: {1} violates it; split on {2} into {3} and {4}',
    stepSplitMvd: '{0} is not in 4NF: {1} violates it; split into {2} and {3}',
    stepWhole: 'All the attributes together are in {0}: it is the {0} decomposition',
    stepGroupMerged:
      "The minimal cover's groups {0} have equivalent left sides and make one schema: {1}",
    stepImplied: '{0} is dropped: with the equivalent left sides, the other dependencies imply it',
    groupsAnd: ' and ',
    openDesign: (label) => `Open the ${label} on the page`,
    designTooLarge: (label) => `The ${label} is too large for a link.`,
    designSchemas: (label) => `Schemas of the ${label}`,
    designSchema: 'Schema',
    losslessByChase: 'Lossless by the chase: ',
    preservesDependencies: 'Preserves the dependencies: ',
    lost: 'Lost:',
    lostDependencies: 'Dependencies lost',
    designSteps: (steps) => `Steps (${steps})`,
    designNone: 'None: without attributes there is no schema.',
    designUndecided: 'the design did not reach its end within the work limits.',
    checking: 'Checking keys, preservation, normal forms, a repair and the designs…',
    checksStopped: (why) => 'The checks stopped: ' + why,
    checksFailedWith: (why) => 'The checks stopped: the computation failed: ' + why,
    practiceLegend: 'Practice',
    practiceAttributes: 'Attributes',
    practiceSchemas: 'Sub-schemas',
    practiceDependencies: 'Dependencies',
    practiceVerdict: 'Verdict',
    practiceEither: 'either',
    practiceLossless: 'lossless join',
    practiceLossy: 'lossy join',
    practiceMake: 'New exercise',
    practiceMaking: 'Making the exercise\u2026',
    practiceMade: (seed) => `Exercise with seed ${seed}.`,
    practiceLink: 'Link to this exercise',
    practiceFailed: 'No exercise was made: ',
    practiceHidden: 'The answer is hidden: solve the exercise first.',
    practiceShow: 'Show answer',
  },
};

// The languages in the order the switch shows them.
const LANGUAGES = ['hu', 'en'];

// The language the page speaks now; setLanguage in page.js changes it.
let language = 'en';

// The text of key in the page's language, a function's applied to args. A
// key missing from the table is a fault of the page: it throws rather than
// show nothing.
function t(key, ...args) {
  const text = TEXTS[language][key];
  if (text === undefined) throw new Error(`no ${language} text for ${key}`);
  return typeof text === 'function' ? text(...args) : text;
}

// The text of key with nodes (or strings) where it has {0}, {1}, ...: a
// list of strings and nodes to append.
function textWith(key, ...nodes) {
  return t(key)
    .split(/\{(\d)\}/)
    .map((piece, i) => (i % 2 ? nodes[Number(piece)] : piece))
    .filter((piece) => piece !== '');
}

// The language of the browser's first preference that the page speaks;
// English when none of them is.
function browserLanguage() {
  const preferred = navigator.languages?.length ? navigator.languages : [navigator.language];
  for (const tag of preferred) {
    const code = String(tag || '').toLowerCase();
    const known = LANGUAGES.find((lang) => code === lang || code.startsWith(lang + '-'));
    if (known) return known;
  }
  return 'en';
}

// Puts the table's texts into the document's elements that name a key:
// data-t its text, data-t-html its markup, data-t-title and
// data-t-aria-label those attributes.
function applyTexts() {
  document.documentElement.lang = language;
  document.title = t('docTitle');
  for (const node of document.querySelectorAll('[data-t]')) node.textContent = t(node.dataset.t);
  for (const node of document.querySelectorAll('[data-t-html]')) {
    node.innerHTML = t(node.dataset.tHtml);
  }
  for (const node of document.querySelectorAll('[data-t-title]')) {
    node.title = t(node.dataset.tTitle);
  }
  for (const node of document.querySelectorAll('[data-t-aria-label]')) {
    node.setAttribute('aria-label', t(node.dataset.tAriaLabel));
  }
}
