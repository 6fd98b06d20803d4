"""A handler for https_host.py: the Git or Mercurial repository in the folder, behind a login.

The file FOLDER.login holds the one "user:password" that is let in. The work is done by each system's own
CGI program.
"""

import base64
import http.server
import os
import pathlib
import subprocess

HGWEB = """
import os
from mercurial.hgweb import hgweb, wsgicgi
wsgicgi.launch(hgweb(os.getcwdb()))
"""


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        login = pathlib.Path(self.directory + ".login").read_bytes()
        if self.headers.get_all("Authorization") == ["Basic " + base64.b64encode(login).decode()]:
            self.wfile.write(b"HTTP/1.0 200 OK\r\n" + self.run_cgi(body))
            return
        self.send_response(401)
        self.send_header("WWW-Authenticate", 'Basic realm="project"')
        self.send_header("Content-Length", "0")
        self.end_headers()

    do_POST = do_GET

    def run_cgi(self, body):
        path, _, query = self.path.partition("?")
        variables = {"HTTP_" + name.upper().replace("-", "_"): value for name, value in self.headers.items()}
        variables |= {
            "REQUEST_METHOD": self.command,
            "PATH_INFO": path.removeprefix("/project"),
            "QUERY_STRING": query,
            "CONTENT_TYPE": self.headers.get("Content-Type", ""),
            "CONTENT_LENGTH": str(len(body)),
            "SERVER_NAME": self.headers["Host"],
            "SERVER_PORT": "443",
            "HTTPS": "on",
            "REMOTE_USER": "member",
            "GIT_PROJECT_ROOT": self.directory,
            "GIT_HTTP_EXPORT_ALL": "1",
        }
        is_mercurial = os.path.isdir(os.path.join(self.directory, ".hg"))
        program = ["/usr/bin/python3", "-c", HGWEB] if is_mercurial else ["git", "http-backend"]
        return subprocess.run(
            program, cwd=self.directory, env=os.environ | variables, input=body, stdout=subprocess.PIPE
        ).stdout
