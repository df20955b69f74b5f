#!/usr/bin/env python3
"""A system-log socket that takes every datagram, as a log daemon would, and
counts them: log_listener.py SOCKET_PATH. Ends on SIGTERM."""
import os
import signal
import socket
import sys

path = sys.argv[1]
if os.path.exists(path):
    os.unlink(path)
s = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
s.bind(path)
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
while True:
    s.recv(65536)
