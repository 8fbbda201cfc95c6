// Mozilla User Preferences

/* a block
user_pref("browser.startup.homepage", "old");
*/
user_pref("x", "/* not a comment");
user_pref("mail.account.lastKey", 3);
user_pref('q', 'it\'s'); // trailing
http://isp.example/