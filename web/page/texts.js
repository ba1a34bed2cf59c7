// The page's own words, which it needs before the game's have come. A message is a title, a text and a button.
const TEXTS = {
  en: {
    loading: 'Tidying up the salon…',
    notSaving: 'This browser does not let the game save. You can play, but new progress ends with this page.',
    noWebGl: ['No 3D graphics', 'Tresses needs WebGL 2. Switch on hardware acceleration, or use another browser.', 'Try again'],
    oldBrowser: ['Browser too old', 'Update this browser, or use another one.', 'Try again'],
    downloadFailed: ['No connection', 'The game could not be downloaded. Check your connection.', 'Try again'],
    contextLost: ['One moment', 'The browser took the graphics away. If they do not come back, reload: your progress is kept.', 'Reload'],
    otherTab: ['Open twice', 'You have played on in another tab. Your newest progress is kept.', 'Play here'],
    failed: ['Oh no!', 'Something went wrong. Your progress is kept.', 'Reload'],
    quit: ['See you soon!', 'The salon is closed. You can leave this page now.', 'Play again'],
  },
  fr: {
    loading: 'On prépare le salon…',
    notSaving: 'Ce navigateur empêche la sauvegarde. Tu peux jouer, mais ta progression s’arrête avec cette page.',
    noWebGl: ['Pas de 3D', 'Tresses a besoin de WebGL 2. Active l’accélération matérielle ou change de navigateur.', 'Réessayer'],
    oldBrowser: ['Navigateur ancien', 'Mets ce navigateur à jour ou utilises-en un autre.', 'Réessayer'],
    downloadFailed: ['Pas de connexion', 'Le jeu n’a pas pu être téléchargé. Vérifie ta connexion.', 'Réessayer'],
    contextLost: ['Un instant', 'Le navigateur a coupé l’affichage. S’il ne revient pas, recharge : ta progression est gardée.', 'Recharger'],
    otherTab: ['Déjà ouvert', 'Tu as continué dans un autre onglet. Ta dernière progression est gardée.', 'Jouer ici'],
    failed: ['Oh non !', 'Une erreur est survenue. Ta progression est gardée.', 'Recharger'],
    quit: ['À bientôt !', 'Le salon est fermé. Tu peux quitter cette page.', 'Rejouer'],
  },
  de: {
    loading: 'Der Salon wird hergerichtet…',
    notSaving: 'Dieser Browser lässt das Spiel nicht speichern. Du kannst spielen, aber neuer Fortschritt endet mit dieser Seite.',
    noWebGl: ['Keine 3D-Grafik', 'Tresses braucht WebGL 2. Schalte die Hardwarebeschleunigung ein oder nimm einen anderen Browser.', 'Noch mal'],
    oldBrowser: ['Browser zu alt', 'Aktualisiere diesen Browser oder nimm einen anderen.', 'Noch mal'],
    downloadFailed: ['Keine Verbindung', 'Das Spiel konnte nicht geladen werden. Prüfe deine Verbindung.', 'Noch mal'],
    contextLost: ['Einen Moment', 'Der Browser hat die Grafik abgeschaltet. Bleibt sie weg, lade neu: Dein Fortschritt bleibt.', 'Neu laden'],
    otherTab: ['Zweimal offen', 'Du hast in einem anderen Tab weitergespielt. Dein neuester Fortschritt bleibt.', 'Hier spielen'],
    failed: ['Oh nein!', 'Etwas ist schiefgegangen. Dein Fortschritt bleibt.', 'Neu laden'],
    quit: ['Bis bald!', 'Der Salon ist geschlossen. Du kannst diese Seite jetzt verlassen.', 'Weiterspielen'],
  },
  es: {
    loading: 'Preparando el salón…',
    notSaving: 'Este navegador no deja guardar. Puedes jugar, pero el nuevo progreso termina con esta página.',
    noWebGl: ['Sin gráficos 3D', 'Tresses necesita WebGL 2. Activa la aceleración por hardware o usa otro navegador.', 'Reintentar'],
    oldBrowser: ['Navegador antiguo', 'Actualiza este navegador o usa otro.', 'Reintentar'],
    downloadFailed: ['Sin conexión', 'No se pudo descargar el juego. Comprueba tu conexión.', 'Reintentar'],
    contextLost: ['Un momento', 'El navegador ha quitado los gráficos. Si no vuelven, recarga: tu progreso se conserva.', 'Recargar'],
    otherTab: ['Ya está abierto', 'Has seguido jugando en otra pestaña. Tu último progreso se conserva.', 'Jugar aquí'],
    failed: ['¡Oh, no!', 'Algo ha salido mal. Tu progreso se conserva.', 'Recargar'],
    quit: ['¡Hasta pronto!', 'El salón está cerrado. Ya puedes salir de esta página.', 'Volver a jugar'],
  },
};

/** The first of the browser's languages that the game speaks. */
export const language = navigator.languages.map((tag) => tag.split('-')[0]).find((code) => code in TEXTS) ?? 'en';
export const texts = TEXTS[language];
