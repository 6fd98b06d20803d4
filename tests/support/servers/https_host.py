"""An HTTPS host on loopback, for programs that insist on a real host name and port.

    https_host.py PORT CERTIFICATE KEY FOLDER [SCRIPT]

It is a proxy that answers every CONNECT itself and ends the TLS inside the tunnel. The requests go to `Files`,
or to the class `Handler` of SCRIPT, which is made like a SimpleHTTPRequestHandler with FOLDER as `directory`.
"""

import http.server
import os
import runpy
import ssl
import sys


class Files(http.server.SimpleHTTPRequestHandler):
    """Serves the folder. Where NAME.raw lies in it, that file is the whole answer for NAME, head included."""

    def do_GET(self):
        raw = self.translate_path(self.path) + ".raw"
        if not os.path.exists(raw):
            return super().do_GET()
        with open(raw, "rb") as answer:
            self.wfile.write(answer.read())


def serve(port, certificate, key, folder, script=None):
    handler = runpy.run_path(script)["Handler"] if script else Files
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(certificate, key)

    class Proxy(http.server.BaseHTTPRequestHandler):
        def do_CONNECT(self):
            self.send_response(200)
            self.end_headers()
            self.close_connection = True
            with tls.wrap_socket(self.connection, server_side=True) as tunnel:
                handler(tunnel, self.client_address, self.server, directory=folder)
                # Without TLS's own farewell, a client takes an answer of unstated length for a cut one.
                tunnel.unwrap()

    http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), Proxy).serve_forever()


if __name__ == "__main__":
    serve(*sys.argv[1:])
