/*
 * Answers the web view's requests for two private schemes from memory. A page request is looked up
 * and answered before its handler returns. A call goes to the router together with one function
 * that reads its body on demand and one that may answer later, from any thread. Both kinds end in
 * `respond`, which runs on the main thread.
 */
#include "shell/gtk/schemes.h"

#include <array>

#include "shell/gtk/objects.h"

namespace pelko::shell::gtk {
namespace {

struct Response {
  unsigned status;
  std::string media_type;
  std::string_view body;
  std::vector<std::pair<const char*, std::string>> headers;
};

void respond(WebKitURISchemeRequest* request, const Response& content) {
  // Copies the body, so that the view in `content` need only last for this call, while WebKit may
  // read the stream later.
  const Owned<GBytes, g_bytes_unref> bytes(g_bytes_new(content.body.data(), content.body.size()));
  const Owned<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  const Owned<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), std::ssize(content.body)));
  webkit_uri_scheme_response_set_status(response.get(), content.status, nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), content.media_type.c_str());

  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // Takes them over.
  soup_message_headers_append(headers, "Content-Type", content.media_type.c_str());
  for (const auto& [name, value] : content.headers) soup_message_headers_append(headers, name, value.c_str());
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

std::string read_body(WebKitURISchemeRequest* request) {
  const Owned<GInputStream> stream(webkit_uri_scheme_request_get_http_body(request));
  std::string body;
  std::array<char, 65536> buffer;
  // A request without a body has a null stream and gives an empty string. A read returns 0 at the
  // end and -1 on an error; both end the loop with what has come so far.
  while (stream) {
    const auto count = g_input_stream_read(stream.get(), buffer.data(), buffer.size(), nullptr, nullptr);
    if (count <= 0) break;
    body.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return body;
}

void on_page_request(WebKitURISchemeRequest* request, gpointer data) {
  const auto& context = *static_cast<const Context*>(data);
  const auto file = serve_file(context.page, webkit_uri_scheme_request_get_path(request));
  // `serve_file` falls back on the page's document, so this is reached only when that cannot be
  // read either.
  if (!file) return respond(request, {SOUP_STATUS_NOT_FOUND, "text/plain", "Not found"});

  // The body is a view into `file`, which must stay alive until `respond` returns.
  Response response{SOUP_STATUS_OK, std::string(file->media_type), file->bytes};
  if (file->is_document()) response.headers = {{"Content-Security-Policy", context.policy_header}};
  respond(request, response);
}

void on_call(WebKitURISchemeRequest* request, gpointer data) {
  // Holds the request beyond this handler. It is shared because a `std::function` must be
  // copyable, which `Owned` is not.
  const auto pending = std::make_shared<Owned<WebKitURISchemeRequest>>(g_object_ref(request));
  const auto reply = [pending](Answer answer) {
    post_to_main_thread([pending, answer = std::move(answer)] {
      // Taken out here, because a worker may be the last to hold `pending`, and WebKit is not for its thread.
      const auto call = std::move(*pending);
      // The page has another origin than this scheme, so its script can read the answer only with
      // the CORS header.
      respond(call.get(), {answer.ok ? SOUP_STATUS_OK : SOUP_STATUS_BAD_REQUEST,
                           answer.ok ? "application/json" : "text/plain",
                           answer.text,
                           {{"Access-Control-Allow-Origin", std::string(kPageOrigin)}}});
    });
  };
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  const char* key = headers ? soup_message_headers_get_one(headers, Call::kKeyHeader) : nullptr;
  // `read_body` holds the request without a reference and must be called before `route` returns;
  // `reply` has its own.
  static_cast<const Router*>(data)->route({.key = key ? key : "",
                                           .path = webkit_uri_scheme_request_get_path(request),
                                           .read_body = [request] { return read_body(request); },
                                           .reply = reply});
}

// `data` is kept as a bare pointer with no function to free it, so it must outlive the context.
void register_scheme(WebKitWebContext* web, const std::string& name, WebKitURISchemeRequestCallback handler,
                     gpointer data) {
  webkit_web_context_register_uri_scheme(web, name.c_str(), handler, data, nullptr);
  // The clipboard is only for secure pages; modules and `fetch` only work where CORS does.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web);
  webkit_security_manager_register_uri_scheme_as_secure(security, name.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, name.c_str());
}

}  // namespace

void serve_page(WebKitWebContext* web, Context& context) {
  register_scheme(web, std::string(before_first(kPageOrigin, ":")), on_page_request, &context);
}

void serve_calls(WebKitWebContext* web, Router& router) { register_scheme(web, "ipc", on_call, &router); }

}  // namespace pelko::shell::gtk
