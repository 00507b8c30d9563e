// Picks the day or night look: the page address's last "theme" ("1" is night; the query's, then the
// hash's), else the one kept in local storage by the client, else day.
(function () {
  var theme = null;
  // Single-page routes carry their parameters after the hash ("index.html#/deposit?theme=1").
  var hash = location.hash.indexOf('?') >= 0 ? location.hash.slice(location.hash.indexOf('?') + 1) : '';
  var fromAddress = new URLSearchParams(location.search).getAll('theme').concat(new URLSearchParams(hash).getAll('theme'));
  if (fromAddress.length) theme = fromAddress[fromAddress.length - 1];
  if (theme === null) {
    try {
      var kept = localStorage.getItem('VantroAPP_userinfo');
      if (kept) theme = new URLSearchParams(kept).get('theme');
    } catch (e) { /* no storage for this page */ }
  }
  document.documentElement.className = theme === '1' ? 'night' : 'day';
})();
