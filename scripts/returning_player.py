#!/usr/bin/env python3
"""Makes DATA_FOLDER/settings.db the save of a player who has closed the tutorial before,
so the first wave comes in at once: returning_player.py DATA_FOLDER"""

import os
import sqlite3
import sys

folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)
db = sqlite3.connect(os.path.join(folder, "settings.db"))
db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)")
db.execute("INSERT OR REPLACE INTO prefs VALUES('FIRST_LAUNCH', 1)")
db.commit()
