#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace zivo {

class HttpClient;
class HttpResponse;

// The completion of a request: a member function of the target, called on the main thread.
using HttpResponseSelector = void (Ref::*)(HttpClient*, HttpResponse*);

// One HTTP request: address, method, body, extra header lines, a tag for the completion to tell requests
// apart, and the completion's target, which the request keeps alive until it is destroyed.
class HttpRequest : public Ref {
 public:
  enum Type { E_GET = 0, E_POST = 1 };

  static HttpRequest* create();
  ~HttpRequest() override;

  void setUrl(const std::string& url) { m_url = url; }
  const std::string& getUrl() const { return m_url; }
  void setRequestType(Type type) { m_type = type; }
  Type getRequestType() const { return m_type; }
  void setRequestData(const char* data, size_t size) { m_data.assign(data, data + size); }
  const std::vector<char>& getRequestData() const { return m_data; }
  void setTag(const std::string& tag) { m_tag = tag; }
  const std::string& getTag() const { return m_tag; }
  // Lines of the form "Name: value".
  void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
  const std::vector<std::string>& getHeaders() const { return m_headers; }

  void setResponseCallback(Ref* target, HttpResponseSelector selector);
  template <class T>
  void setResponseCallback(T* target, void (T::*selector)(HttpClient*, HttpResponse*)) {
    setResponseCallback(static_cast<Ref*>(target), static_cast<HttpResponseSelector>(selector));
  }
  Ref* getTarget() const { return m_target; }
  HttpResponseSelector getSelector() const { return m_selector; }

 private:
  HttpRequest() = default;

  std::string m_url;
  Type m_type = E_GET;
  std::vector<char> m_data;
  std::string m_tag;
  std::vector<std::string> m_headers;
  Ref* m_target = nullptr;
  HttpResponseSelector m_selector = nullptr;
};

}  // namespace zivo
