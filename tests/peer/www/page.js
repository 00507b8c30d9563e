// Picks the day or night look: the page address's last "theme" ("1" is night), else the one kept in
// local storage by the client, else day.
(function () {
  var theme = null;
  var fromAddress = new URLSearchParams(location.search).getAll('theme');
  if (fromAddress.length) theme = fromAddress[fromAddress.length - 1];
  if (theme === null) {
    try {
      var kept = localStorage.getItem('VantroAPP_userinfo');
      if (kept) theme = new URLSearchParams(kept).get('theme');
    } catch (e) { /* no storage for this page */ }
  }
  document.documentElement.className = theme === '1' ? 'night' : 'day';
})();
